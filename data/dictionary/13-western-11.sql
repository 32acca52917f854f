-- Western drugs, IDs 375 to 388: ophthalmic, ENT, obstetric, family-planning and neonatal drugs.
-- Each drug has one row in XYIndex, druginfo and XYDetail, and one or more rows in
-- CategoryLink (codes of the western tree).

-- 375 氯霉素
INSERT INTO XYIndex (ID, GenericName) VALUES (375, '氯霉素');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (375, '氯霉素', 'lms');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (375,
'化学药品说明书',
'滴眼液：8ml:20mg（0.25%）、5ml:12.5mg' || CHAR(13) || CHAR(10) || '氯霉素注射液：2ml:0.25g',
'滴眼液为无色澄明液体；注射液为无色或几乎无色的澄明液体。',
'主要成分为氯霉素，为酰胺醇类抗生素。',
'作用于细菌核糖体50S亚基，抑制细菌蛋白质合成，为广谱抑菌剂；对流感嗜血杆菌、肺炎链球菌、脑膜炎奈瑟菌有杀菌作用；对革兰阳性和阴性菌、立克次体、衣原体、支原体均有作用。',
'滴眼后可透入房水；全身给药后分布广泛，易透过血脑屏障；在肝内与葡萄糖醛酸结合，经肾排泄，新生儿因葡萄糖醛酸结合能力不足易蓄积。',
'滴眼液：由大肠埃希菌、流感嗜血杆菌、克雷伯菌属、金黄色葡萄球菌、溶血性链球菌和其他敏感菌所致的眼部感染，如沙眼、结膜炎、角膜炎、眼睑缘炎。注射剂：仅用于其他毒性较低的抗菌药物无效或不能使用时的严重感染，如伤寒沙门菌感染、细菌性脑膜炎（对其他药物过敏时）。',
'滴眼：一次1～2滴，一日3～5次。注射剂（成人）：静脉滴注一日2～3g，分2次给药，以输液稀释后滴注，疗程应尽量缩短。',
'滴眼偶见眼部刺激、过敏反应；长期滴眼有致再生障碍性贫血的个案报道。全身用药：骨髓抑制（可逆性血细胞减少及不可逆的再生障碍性贫血），灰婴综合征（新生儿、早产儿），视神经炎、周围神经炎，胃肠道反应，过敏反应。',
'对本品过敏者禁用；新生儿和早产儿禁用（全身用药）；孕妇及哺乳期妇女全身用药禁用；有骨髓抑制或血液病史者禁用（全身用药）。',
'滴眼液不宜长期使用，连续使用一般不超过2周；全身用药须定期检查血常规（包括网织红细胞），出现血细胞减少应立即停药；避免与其他骨髓抑制药物合用；肝肾功能不全者慎用。',
'全身用药过量可致骨髓抑制和灰婴综合征样表现，应停药并对症支持治疗，必要时换血。',
'全身用药可透过胎盘并分泌入乳汁，可致新生儿灰婴综合征和骨髓抑制，孕妇及哺乳期妇女禁用；滴眼液孕妇及哺乳期妇女慎用。',
'新生儿、早产儿禁用全身制剂（可致灰婴综合征）；儿童滴眼用法同成人，不宜长期使用。',
'老年人全身用药应监测血常规。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012201', 375);

-- 376 红霉素眼膏
INSERT INTO XYIndex (ID, GenericName) VALUES (376, '红霉素眼膏');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (376, '红霉素眼膏', 'hmsyg');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (376,
'化学药品说明书',
'眼膏：0.5%（2g、2.5g）',
'本品为白色至淡黄色软膏。',
'主要成分为红霉素，以眼用基质（凡士林、液状石蜡、羊毛脂等）制成。',
'大环内酯类抗生素，抑制细菌蛋白质合成；对革兰阳性菌、沙眼衣原体、淋病奈瑟菌等有作用。',
'眼部局部给药，全身吸收极少。',
'沙眼、结膜炎、睑缘炎及眼外部感染；新生儿淋球菌性及衣原体性结膜炎的预防。',
'涂于眼睑内，一日2～3次，最后一次宜在睡前使用。',
'偶见眼部刺激、发红及其他过敏反应；用药后可暂时视物模糊。',
'对红霉素及大环内酯类过敏者禁用。',
'避免眼膏管口接触眼睛或其他物品，以防污染；用药后可暂时视物模糊，不宜立即驾驶；连续使用数日症状无改善应就医；不宜长期使用。',
'尚不明确。',
'孕妇及哺乳期妇女可在医师指导下使用。',
'儿童及新生儿可使用，用法同成人。',
'老年人可按成人用法使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012201', 376);

-- 377 毛果芸香碱
INSERT INTO XYIndex (ID, GenericName) VALUES (377, '毛果芸香碱');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (377, '毛果芸香碱', 'mgyxj');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (377,
'化学药品说明书',
'硝酸毛果芸香碱滴眼液：5ml:25mg（0.5%）、5ml:50mg（1%）、5ml:0.1g（2%）' || CHAR(13) || CHAR(10) || '硝酸毛果芸香碱注射液：1ml:2mg',
'滴眼液为无色澄明液体。',
'主要成分为硝酸毛果芸香碱，为M胆碱受体激动剂。',
'直接激动瞳孔括约肌和睫状肌的M胆碱受体，使瞳孔缩小、前房角间隙扩大，房水回流通畅，眼压下降；同时使睫状肌收缩产生调节痉挛。全身给药可促进腺体分泌。',
'滴眼后10～30分钟缩瞳，降眼压作用约75分钟达高峰，维持4～8小时；全身吸收少。',
'急性闭角型青光眼、慢性闭角型青光眼、开角型青光眼、继发性青光眼；对抗散瞳药的散瞳作用；注射剂按其说明书适应症使用（如对抗阿托品类药物中毒的外周作用），用法用量遵医嘱。',
'滴眼。慢性青光眼：0.5%～4%溶液一次1滴，一日1～4次。急性闭角型青光眼急性发作期：1%～2%溶液一次1滴，每5～10分钟1次，3～6次后改为每1～3小时1次，直至眼压下降（注意对侧眼每6～8小时滴1次以防急性发作）。缩瞳（对抗散瞳）：1%溶液一次1滴，2～3次。',
'眼部：睫状肌痉挛致眉弓部疼痛、视物模糊（近视化）、暗光下视力减退，结膜充血，长期使用可致虹膜后粘连、视网膜脱离（罕见）。全身（滴眼过多吸收时）：出汗、流涎、恶心、呕吐、腹泻、支气管痉挛、心动过缓。',
'任何不应缩瞳的眼病患者禁用，如虹膜睫状体炎、瞳孔阻滞性青光眼；对本品过敏者禁用。',
'滴眼后压迫泪囊区1～2分钟以减少全身吸收；哮喘、急性角膜炎、视网膜脱离高危者慎用；夜间驾驶及暗处工作应谨慎；频繁滴眼时注意全身毒性反应，可用阿托品对抗。毛果芸香碱原料药属医疗用毒性药品；按国家规定，西药毒性药品除亚砷酸注射液和A型肉毒毒素制剂外仅指原料药，本品制剂不按毒性药品管理，但剂量安全范围窄，应严格掌握用量。',
'过量可致胆碱能症状（出汗、流涎、恶心、支气管痉挛、心动过缓），可用阿托品对抗。',
'孕妇用药应权衡利弊（妊娠C类）。哺乳期妇女慎用。',
'儿童用药应减量并注意全身反应，在医师指导下使用。',
'老年人可按成人用法使用，注意暗光下视力减退。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012202', 377);

-- 378 噻吗洛尔
INSERT INTO XYIndex (ID, GenericName) VALUES (378, '噻吗洛尔');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (378, '噻吗洛尔', 'smle');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (378,
'化学药品说明书',
'马来酸噻吗洛尔滴眼液：5ml:12.5mg（0.25%）、5ml:25mg（0.5%）',
'本品为无色或几乎无色的澄明液体。',
'主要成分为马来酸噻吗洛尔，为非选择性β受体阻滞剂。',
'非选择性β肾上腺素受体阻滞剂，减少睫状体房水生成而降低眼压；不影响瞳孔大小和调节功能。',
'滴眼后约20分钟起效，1～2小时达最大降眼压作用，作用维持约24小时；可经鼻泪管黏膜吸收产生全身作用。',
'原发性开角型青光眼、高眼压症；部分原发性闭角型青光眼及其他继发性青光眼（辅助）。',
'滴眼。一次1滴，一日1～2次，先用0.25%溶液，疗效不佳时改用0.5%溶液；眼压控制后可改为一日1次维持。',
'眼部烧灼感、刺痛、干眼、视物模糊、角膜敏感性降低；全身吸收可致心动过缓、低血压、支气管痉挛（哮喘患者）、头晕、乏力、抑郁，可掩盖低血糖症状。',
'支气管哮喘或有支气管哮喘史者禁用；严重慢性阻塞性肺疾病患者禁用；窦性心动过缓、二或三度房室传导阻滞、明显心力衰竭、心源性休克者禁用；对本品过敏者禁用。',
'滴眼后压迫泪囊区以减少全身吸收；与口服β受体阻滞剂合用应监测；糖尿病、甲状腺功能亢进、重症肌无力、脑血管供血不足者慎用；定期检查眼压和视野。',
'全身吸收过量可致心动过缓、低血压、支气管痉挛、心力衰竭，应对症处理，可用阿托品、β2受体激动剂等。',
'孕妇用药应权衡利弊（妊娠C类）。可分泌入乳汁，哺乳期妇女慎用。',
'儿童用药经验有限，如需使用应从0.25%浓度开始，并观察全身反应。',
'老年人注意心动过缓和支气管痉挛等全身反应。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012202', 378);

-- 379 乙酰唑胺
INSERT INTO XYIndex (ID, GenericName) VALUES (379, '乙酰唑胺');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (379, '乙酰唑胺', 'yxza');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (379,
'化学药品说明书',
'片剂：0.25g',
'本品为白色片。',
'主要成分为乙酰唑胺，为碳酸酐酶抑制剂。',
'抑制睫状体上皮碳酸酐酶，减少房水生成，降低眼压；抑制肾小管碳酸酐酶，产生弱利尿作用；亦有一定抗癫痫作用。',
'口服吸收良好，1～1.5小时起效，2～4小时达最大降眼压作用，持续8～12小时；以原形经肾排泄，消除半衰期约2.4～5.8小时。',
'各种类型青光眼（急性发作期的短期控制、术前降眼压、继发性青光眼）；亦用于急性高原病的预防、心源性水肿（已少用）、癫痫（辅助）。',
'口服。开角型青光眼：首剂0.25g，一日1～3次，维持量应根据病情确定，一般一次0.25g，一日2次。急性闭角型青光眼：首剂0.5g，以后一次0.125～0.25g，一日2～3次，一般不宜长期使用。',
'手足及口周麻木、刺痛感；食欲减退、恶心、味觉异常；多尿、低钾血症、代谢性酸中毒；嗜睡、疲乏；肾结石；长期使用可致粒细胞减少、再生障碍性贫血、Stevens-Johnson综合征（磺胺类交叉反应）。',
'肝、肾功能不全致低钠血症、低钾血症、高氯性酸中毒者禁用；肾上腺衰竭及肾上腺皮质功能减退（艾迪生病）者禁用；肝昏迷者禁用；对磺胺类过敏者禁用；严重慢性闭角型青光眼长期使用禁用。',
'用药期间监测血电解质、血常规；可同时补钾；多饮水以防肾结石；糖尿病、慢性阻塞性肺疾病、痛风患者慎用；不宜与大剂量阿司匹林合用。',
'过量可致电解质紊乱、代谢性酸中毒、中枢神经症状，应停药并纠正电解质及酸碱平衡。',
'孕妇（尤其妊娠早期）不宜使用（妊娠C类）。哺乳期妇女慎用。',
'儿童按体重一次5～10mg/kg，一日2～3次，须在医师指导下使用。',
'老年人易发生电解质紊乱，应减量并监测。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012202', 379);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011001', 379);

-- 380 麻黄碱
INSERT INTO XYIndex (ID, GenericName) VALUES (380, '麻黄碱');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (380, '麻黄碱', 'mhj');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (380,
'化学药品说明书',
'盐酸麻黄碱滴鼻液：1%（10ml）' || CHAR(13) || CHAR(10) || '盐酸麻黄碱注射液：1ml:30mg',
'滴鼻液为无色澄明液体；注射液为无色澄明液体。',
'主要成分为盐酸麻黄碱，为拟肾上腺素药。',
'直接和间接激动α、β肾上腺素受体：局部使鼻黏膜血管收缩，减轻充血和水肿，缓解鼻塞；全身给药可升高血压、兴奋心脏、松弛支气管平滑肌，并兴奋中枢。',
'滴鼻后局部作用迅速，可部分吸收；注射后作用持续时间较肾上腺素长，大部分以原形经肾排泄，酸性尿时排泄加快。',
'滴鼻液：缓解鼻黏膜充血肿胀引起的鼻塞（急慢性鼻炎、鼻窦炎）。注射剂：蛛网膜下腔麻醉或硬膜外麻醉引起的低血压。',
'滴鼻：成人一次每鼻孔2～4滴，一日3～4次，连续使用不得超过3日。注射：蛛网膜下腔或硬膜外麻醉时维持血压，麻醉前皮下或肌内注射20～50mg；成人常用量皮下或肌内注射一次15～30mg，一日3次；极量一次60mg，一日150mg。',
'滴鼻偶见鼻黏膜刺激、干燥；长期使用可致药物性鼻炎（反跳性充血）。全身吸收或注射可致失眠、焦虑、震颤、心悸、血压升高、排尿困难；快速耐受。',
'对本品过敏者禁用；鼻腔干燥、萎缩性鼻炎患者禁用（滴鼻）；甲状腺功能亢进、高血压、动脉硬化、心绞痛患者禁用；闭角型青光眼患者禁用；正在使用单胺氧化酶抑制剂者禁用。',
'滴鼻液连续使用不得超过3日，以免引起药物性鼻炎；冠心病、糖尿病、前列腺增生者慎用；不宜与其他拟肾上腺素药合用；本品属易制毒化学品，应按规定管理。',
'过量可致头痛、焦虑、失眠、心动过速、血压升高、心律失常，应对症处理。',
'孕妇慎用。哺乳期妇女慎用。',
'儿童滴鼻应使用0.5%浓度，一次每鼻孔1～2滴，一日3次；婴幼儿慎用。',
'老年人注意血压升高及排尿困难，慎用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0123', 380);

-- 381 氧氟沙星
INSERT INTO XYIndex (ID, GenericName) VALUES (381, '氧氟沙星');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (381, '氧氟沙星', 'yfsx');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (381,
'化学药品说明书',
'滴耳液：5ml:15mg（0.3%）' || CHAR(13) || CHAR(10) || '滴眼液：5ml:15mg（0.3%）' || CHAR(13) || CHAR(10) || '眼膏：0.3%（3.5g）',
'滴耳液和滴眼液为无色至淡黄绿色澄明液体；眼膏为淡黄色软膏。',
'主要成分为氧氟沙星，为氟喹诺酮类抗菌药。',
'抑制细菌DNA回旋酶和拓扑异构酶Ⅳ，阻碍DNA复制而杀菌；对葡萄球菌、链球菌、铜绿假单胞菌、流感嗜血杆菌、变形杆菌等有良好抗菌作用。',
'局部给药后在用药部位达到较高浓度，全身吸收极少。',
'滴耳液：敏感菌引起的外耳道炎、中耳炎（包括鼓膜穿孔的慢性化脓性中耳炎）。滴眼液、眼膏：敏感菌引起的细菌性结膜炎、角膜炎、睑缘炎、睑腺炎、泪囊炎及眼科围手术期无菌化疗法。',
'滴耳：成人一次6～10滴，一日2～3次，滴耳后进行约10分钟耳浴，疗程一般不超过4周。滴眼：一次1～2滴，一日3～5次。眼膏：涂于眼睑内，一日3次。',
'滴耳偶见耳痛、瘙痒感；滴眼偶见眼部刺激、烧灼感、瘙痒；罕见过敏反应。',
'对本品或其他喹诺酮类药物过敏者禁用。',
'滴耳前应清洁外耳道；药液温度应接近体温，以免引起眩晕；使用疗程不宜过长，以免诱发耐药或真菌二重感染；出现过敏症状应立即停药。',
'局部用药过量尚无报道。',
'孕妇及哺乳期妇女局部使用应权衡利弊。',
'儿童滴耳适当减量；婴幼儿用药应在医师指导下进行。',
'老年人可按成人用法使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0123', 381);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012201', 381);

-- 382 缩宫素
INSERT INTO XYIndex (ID, GenericName) VALUES (382, '缩宫素');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (382, '缩宫素', 'sgs');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (382,
'化学药品说明书',
'注射液：1ml:5单位、1ml:10单位',
'本品为无色澄明或几乎澄明的液体。',
'主要成分为缩宫素（催产素），为人工合成或从动物垂体后叶提取的多肽类激素。',
'选择性兴奋子宫平滑肌，增强子宫收缩力和收缩频率，小剂量引起节律性收缩（用于催产、引产），大剂量引起强直性收缩（用于产后止血）；妊娠晚期子宫对其敏感性增高；并能促进乳腺腺泡周围肌上皮细胞收缩而排乳。',
'口服无效；静脉滴注后立即起效，15～60分钟内子宫收缩频率和强度逐渐增加后稳定，停药后作用很快消失；肌内注射3～5分钟起效，维持30～60分钟；在肝、肾内被缩宫素酶降解，半衰期约1～6分钟。',
'引产、催产（妊娠足月或近足月，宫颈条件成熟，子宫收缩乏力时）；产后及流产后因宫缩无力或缩复不良引起的子宫出血；了解胎盘储备功能（催产素激惹试验）。',
'引产或催产：静脉滴注，将2.5～5单位加入0.9%氯化钠注射液或乳酸钠林格注射液500ml中混匀，开始每分钟不超过1～2毫单位，根据宫缩和胎心情况每15～30分钟调整1次，增加1～2毫单位，最快一般不超过每分钟20毫单位，维持宫缩时宫腔内压力达50～60mmHg。产后出血：静脉滴注每分钟0.02～0.04单位，胎盘排出后可肌内注射5～10单位。',
'过量或滴速过快可致子宫强直性收缩、胎儿窘迫、子宫破裂、胎盘早剥；大剂量或长时间使用可致水潴留和水中毒（抗利尿作用）；快速静脉注射可致低血压、心动过速、心律失常；偶见恶心、呕吐、过敏反应。',
'骨盆过窄、产道受阻、明显头盆不称及胎位异常者禁用；脐带先露或脱垂、前置胎盘、胎儿窘迫者禁用；宫缩过强、需要立即手术的产科急症者禁用；子宫收缩乏力长期用药无效、产前出血（包括胎盘早剥）、多胎妊娠、子宫过大（包括羊水过多）者禁用；对本品过敏者禁用。',
'有剖宫产史、子宫肌瘤剔除术史、宫颈手术史者及35岁以上孕妇用药时应高度警惕子宫破裂；用于引产和催产时必须有专人监护，严密观察宫缩强度、频率、持续时间及胎心率，必须使用输液泵精确控制滴速；出现子宫强直收缩或胎儿窘迫应立即停药；避免大剂量长时间使用以防水中毒；与前列腺素类合用可增强子宫收缩，应谨慎。',
'过量可致子宫强直性收缩、子宫破裂、胎儿窘迫及水中毒（抽搐、昏迷），应立即停药，给予宫缩抑制剂、限制液体并纠正电解质紊乱。',
'仅用于引产、催产及产后出血等产科适应症。少量分泌入乳汁，对乳儿影响不大。',
'不适用于儿童。',
'不适用于老年人。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012401', 382);

-- 383 麦角新碱
INSERT INTO XYIndex (ID, GenericName) VALUES (383, '麦角新碱');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (383, '麦角新碱', 'mjxj');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (383,
'化学药品说明书',
'马来酸麦角新碱注射液：1ml:0.2mg、1ml:0.5mg' || CHAR(13) || CHAR(10) || '片剂：0.2mg、0.5mg',
'注射液为无色澄明液体；片剂为白色片。',
'主要成分为马来酸麦角新碱，为麦角生物碱。',
'直接作用于子宫平滑肌，作用强而持久，稍大剂量即可引起子宫强直性收缩，对子宫体和子宫颈均有收缩作用；适用于产后止血，不可用于催产和引产。',
'肌内注射后2～5分钟起效，静脉注射立即起效，作用持续约3小时；口服6～15分钟起效；在肝内代谢，经肾排泄。',
'产后或流产后因子宫收缩无力或缩复不良所致的子宫出血；产后子宫复旧不全。',
'肌内或静脉注射：一次0.2mg，必要时可2～4小时重复1次，最多5次；静脉注射时须稀释后缓慢注射（至少1分钟），一般只在紧急情况下静脉给药。口服：一次0.2～0.5mg，一日2～3次，连用2～3日。',
'恶心、呕吐、头痛、头晕、出汗；血压升高（尤其静脉给药）；偶见胸痛、心悸、冠状动脉痉挛、心律失常、呼吸困难、耳鸣；过敏反应。',
'胎儿娩出前禁用（可致子宫破裂、胎儿窒息）；引产、催产禁用；高血压、妊娠高血压综合征、子痫前期患者禁用；冠心病、严重心脏病、闭塞性周围血管病患者禁用；严重肝肾功能不全者禁用；对麦角生物碱过敏者禁用。',
'只能在胎盘娩出后使用；用药期间监测血压；与缩血管药物、CYP3A4强抑制剂（如大环内酯类、唑类抗真菌药、HIV蛋白酶抑制剂）合用可致严重血管痉挛，应避免；不宜长期使用；钙缺乏时子宫对本品反应降低。',
'过量可致恶心、呕吐、腹痛、血压升高、肢端麻木冰冷（麦角中毒）、胸痛、抽搐，应停药，给予血管扩张药、抗凝药并对症处理。',
'妊娠期（胎儿娩出前）禁用。可分泌入乳汁并抑制泌乳，哺乳期妇女不宜长期使用。',
'不适用于儿童。',
'不适用于老年人。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012401', 383);

-- 384 米索前列醇
INSERT INTO XYIndex (ID, GenericName) VALUES (384, '米索前列醇');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (384, '米索前列醇', 'msqlc');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (384,
'化学药品说明书',
'片剂：0.2mg',
'本品为白色或类白色片。',
'主要成分为米索前列醇，为前列腺素E1衍生物。',
'前列腺素E1类似物，具有宫颈软化、增强子宫张力及宫内压作用；与米非司酮序贯合用可显著提高终止早孕的完全流产率；亦有抑制胃酸分泌和保护胃黏膜的作用。',
'口服吸收迅速，在体内迅速转化为活性代谢物米索前列醇酸，约30分钟达血药峰浓度，消除半衰期约20～40分钟，主要经肾排泄。',
'与米非司酮序贯合并使用，用于终止停经49日内的早期妊娠；亦用于预防和治疗非甾体抗炎药引起的消化性溃疡。',
'终止早孕：在服用米非司酮36～48小时后，单次空腹口服米索前列醇0.6mg（或按规定方案），服药后在医院观察4～6小时。必须在具有急救条件的医疗机构，在医务人员监护下使用。',
'腹痛、腹泻、恶心、呕吐、头晕、乏力、寒战、发热；阴道出血（终止妊娠时）；罕见子宫破裂、过敏性休克、严重出血。',
'心、肝、肾疾病患者及肾上腺皮质功能不全者禁用；有使用前列腺素类药物禁忌者（如青光眼、哮喘、过敏体质）禁用；带宫内节育器妊娠和怀疑宫外孕者禁用；除终止早孕外，孕妇禁用（可致流产、早产、胎儿畸形）；对本品过敏者禁用。',
'必须在具有急救条件（如急诊刮宫手术和输液、输血）的医疗机构使用；服药后应观察阴道出血和胎囊排出情况，出血多或不全流产时应及时处理；用药后应随访，确认妊娠终止；用于非终止妊娠适应症的育龄妇女须排除妊娠并采取有效避孕措施。',
'过量可致镇静、震颤、抽搐、呼吸困难、腹痛、腹泻、发热、心悸、低血压或心动过缓，应对症支持治疗。',
'除终止早孕外孕妇禁用。可分泌入乳汁，哺乳期妇女慎用，用药后暂停哺乳。',
'不适用于儿童。',
'老年人用于胃肠道适应症时应注意腹泻和低血压。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012401', 384);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0125', 384);

-- 385 左炔诺孕酮
INSERT INTO XYIndex (ID, GenericName) VALUES (385, '左炔诺孕酮');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (385, '左炔诺孕酮', 'zqnyt');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (385,
'化学药品说明书',
'片剂：0.75mg、1.5mg（紧急避孕）' || CHAR(13) || CHAR(10) || '左炔诺孕酮宫内节育系统：52mg' || CHAR(13) || CHAR(10) || '左炔诺孕酮炔雌醇片：每片含左炔诺孕酮0.15mg、炔雌醇0.03mg',
'片剂为白色片；宫内节育系统为T形支架。',
'主要成分为左炔诺孕酮，为强效合成孕激素。',
'合成孕激素，大剂量单独使用可抑制或延迟排卵、改变子宫内膜和宫颈黏液，用于紧急避孕；与炔雌醇组成复方制剂可抑制排卵，用于常规口服避孕；宫内节育系统局部释放，使宫颈黏液变稠、子宫内膜萎缩而避孕。',
'口服吸收完全，生物利用度接近100%，约2小时达血药峰浓度；血浆蛋白结合率高，消除半衰期约24小时；在肝内代谢，经肾和粪便排泄。',
'紧急避孕（无防护性生活或避孕措施失败后72小时内）；复方制剂用于常规口服避孕；宫内节育系统用于长效避孕及特发性月经过多。',
'紧急避孕：在无防护性生活或避孕失败后72小时内服用，0.75mg片首次1片，间隔12小时再服1片；或1.5mg片单次口服1片。越早服用效果越好。复方片：自月经周期第1日开始，一日1片，连服21日，停药7日后开始下一周期。',
'恶心、呕吐、头痛、头晕、乳房胀痛、下腹痛、疲乏；不规则阴道出血或月经提前、延迟；复方制剂可增加静脉血栓栓塞风险。',
'对本品过敏者禁用；已知或怀疑妊娠者禁用；乳腺癌、生殖器官肿瘤患者禁用；原因不明的阴道出血者禁用；血栓性疾病、严重肝功能损害者禁用；复方制剂禁用于35岁以上吸烟者、血栓栓塞史、严重高血压、偏头痛伴先兆者。',
'紧急避孕药不能作为常规避孕方法，一个月经周期内不宜重复使用；服药后如出现呕吐（2小时内）应补服；服药后月经延迟1周以上应排除妊娠；肝药酶诱导剂（如利福平、卡马西平）可降低疗效；不能预防性传播疾病。宫外孕：紧急避孕失败而妊娠者中宫外孕的比例可能较高，有宫外孕史、输卵管手术史或盆腔炎史者尤应警惕；服药后出现严重下腹痛或月经延迟伴异常出血，应立即就医排除宫外孕。使用宫内节育系统期间发生妊娠者亦应排除宫外孕。',
'过量可致恶心、呕吐及撤退性出血，一般无需特殊处理。',
'已知或怀疑妊娠者禁用；紧急避孕后如仍妊娠，本品对胎儿的影响尚无确切证据。少量分泌入乳汁，哺乳期妇女服用紧急避孕药后可暂停哺乳数小时。',
'不适用于未进入青春期的儿童；青少年紧急避孕须在医师指导下使用。',
'不适用于绝经后妇女。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0125', 385);

-- 386 米非司酮
INSERT INTO XYIndex (ID, GenericName) VALUES (386, '米非司酮');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (386, '米非司酮', 'mfst');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (386,
'化学药品说明书',
'片剂：10mg、25mg、200mg',
'本品为淡黄色片。',
'主要成分为米非司酮，为受体水平抗孕激素药。',
'与孕酮受体和糖皮质激素受体结合，具有强抗孕激素作用，使子宫蜕膜变性坏死、宫颈软化、子宫对前列腺素敏感性增加，与前列腺素类序贯合用可终止早期妊娠；小剂量可延迟排卵、干扰着床，用于紧急避孕。',
'口服吸收迅速，1～1.5小时达血药峰浓度；血浆蛋白结合率约98%，消除半衰期约20～34小时；在肝内经CYP3A4代谢，主要经粪便排泄。',
'与前列腺素类药物序贯合并使用，终止停经49日内的早期妊娠；紧急避孕（10mg、25mg片）。',
'终止早孕：停经49日内，空腹或进食2小时后口服。方案一：米非司酮200mg单次顿服；方案二：一次25～50mg，一日2次，连服2～3日，总量150mg；服药后禁食2小时。第3～4日清晨于医疗机构口服米索前列醇0.6mg，并留院观察6小时。紧急避孕：无防护性生活后72小时内单次口服10mg或25mg。',
'恶心、呕吐、头晕、乏力、下腹痛、肛门坠胀感；阴道出血（终止妊娠时出血时间较长，严重者需刮宫）；偶见皮疹；罕见严重感染（如梭菌感染）。',
'心、肝、肾疾病患者及肾上腺皮质功能不全者禁用；有使用前列腺素类药物禁忌者禁用；带宫内节育器妊娠和怀疑宫外孕者禁用；年龄超过35岁的吸烟妇女禁用；长期使用糖皮质激素者禁用；出血性疾病或正在抗凝治疗者禁用；对本品过敏者禁用。',
'用于终止妊娠必须在具有急救、刮宫和输血条件的医疗机构，在医师指导和监护下使用；用药前确认宫内妊娠及孕周；服药后随访，确认流产完全；紧急避孕不能替代常规避孕；本品可增强CYP3A4底物的血药浓度。',
'过量可致肾上腺皮质功能不全表现，应对症处理。',
'用于终止妊娠；终止妊娠失败者应进行手术终止，因可能致畸。可分泌入乳汁，哺乳期妇女用药后应暂停哺乳。',
'不适用于儿童。',
'不适用于老年人。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0125', 386);

-- 387 枸橼酸咖啡因
INSERT INTO XYIndex (ID, GenericName) VALUES (387, '枸橼酸咖啡因');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (387, '枸橼酸咖啡因', 'jyskfy');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (387,
'化学药品说明书（第二类精神药品）',
'注射液：1ml:20mg（相当于咖啡因10mg）' || CHAR(13) || CHAR(10) || '口服溶液：1ml:20mg（相当于咖啡因10mg）',
'本品为无色澄明液体。',
'主要成分为枸橼酸咖啡因，每20mg枸橼酸咖啡因相当于咖啡因碱基10mg。',
'甲基黄嘌呤类中枢兴奋药，拮抗腺苷受体，兴奋延髓呼吸中枢，增加呼吸中枢对二氧化碳的敏感性，增加每分钟通气量，增强膈肌收缩，从而减少早产儿原发性呼吸暂停的发作。咖啡因属第二类精神药品管理。',
'新生儿口服吸收完全，30分钟～2小时达血药峰浓度；新生儿肝脏代谢能力不成熟，主要以原形经肾排泄，消除半衰期长达72～96小时，随日龄增加逐渐缩短。',
'早产新生儿原发性呼吸暂停的短期治疗。',
'按枸橼酸咖啡因计。负荷剂量：20mg/kg，用输液泵在30分钟内缓慢静脉滴注；间隔24小时后给予维持剂量：一次5mg/kg，每24小时1次，静脉滴注（10分钟以上）或口服。疗效不佳时维持剂量可增至一次10mg/kg（需监测血药浓度）。',
'心动过速、烦躁不安、易激惹、喂养不耐受、呕吐、胃食管反流；高血糖或低血糖；注射部位静脉炎；罕见坏死性小肠结肠炎、惊厥、心律失常。',
'对本品过敏者禁用。',
'咖啡因（包括其盐和单方制剂）属第二类精神药品，本品须按国家精神药品管理规定使用和保管；使用前应排除其他原因导致的呼吸暂停（如感染、代谢紊乱、中枢神经系统疾病）；有癫痫发作、心血管疾病、肝肾功能损害的新生儿慎用；用药期间监测心率、血糖，必要时监测血药浓度（治疗浓度5～25mg/L）；注意坏死性小肠结肠炎的征象；母亲孕期摄入咖啡因者注意新生儿基线血药浓度。',
'过量（血药浓度超过50mg/L）可致心动过速、高血糖、呕吐、易激惹、震颤、惊厥，应停药并对症支持治疗，严重者可换血。',
'仅用于新生儿，不适用于孕妇及哺乳期妇女的治疗。',
'用于早产新生儿原发性呼吸暂停，剂量按体重计算，须在新生儿重症监护条件下使用。',
'不适用于老年人。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0126', 387);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010505', 387);

-- 388 牛肺表面活性剂
INSERT INTO XYIndex (ID, GenericName) VALUES (388, '牛肺表面活性剂');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (388, '牛肺表面活性剂', 'nfbmhxj');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (388,
'生物制品说明书',
'注射用牛肺表面活性剂：70mg',
'本品为白色或类白色冻干块状物。',
'主要成分为从新生小牛肺中提取的肺表面活性物质，含磷脂、胆固醇、甘油三酯、游离脂肪酸及表面活性物质蛋白B和C。',
'补充外源性肺表面活性物质，降低肺泡表面张力，防止肺泡萎陷，改善肺顺应性和气体交换，用于治疗因肺表面活性物质缺乏所致的新生儿呼吸窘迫综合征。',
'经气管内给药后迅速分布于肺泡表面，部分被肺泡Ⅱ型细胞再摄取利用或被巨噬细胞降解。',
'经临床和胸部X线检查诊断明确的新生儿呼吸窘迫综合征（RDS）的治疗；亦可用于RDS高危早产儿的预防。',
'气管内给药。一次70mg/kg（出生体重），每支加2ml灭菌注射用水复温溶解成混悬液，经气管插管分次注入肺内（一般分4次，每次变换体位），给药后给予机械通气或按压气囊使药物均匀分布；必要时间隔6～12小时可重复给药，一般不超过3次。应尽早给药（出生后12小时以内）。',
'给药过程中可出现一过性心动过缓、血氧饱和度下降、气管插管阻塞；给药后肺顺应性迅速改善可致气胸或肺过度通气；偶见肺出血。',
'对本品过敏者禁用。',
'有气胸者应先处理气胸再给药；须由有新生儿复苏和机械通气经验的医师在新生儿重症监护条件下使用；给药前确认气管插管位置正确；给药后密切监测血氧饱和度和血气，及时下调呼吸机参数，以防气胸及高氧损伤；溶解时不可剧烈振摇。',
'过量可致气道阻塞，应吸引清除并调整通气。',
'仅用于新生儿，不适用于孕妇及哺乳期妇女。',
'用于早产儿和新生儿呼吸窘迫综合征，剂量按出生体重计算。',
'不适用于老年人。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0126', 388);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0119', 388);
