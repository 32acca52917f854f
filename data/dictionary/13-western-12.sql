-- Western drugs, IDs 389 to 407: further antineoplastics and supportive drugs, anaesthetics, clonazepam, an antihypertensive combination, an antimalarial combination and clotrimazole.
-- Each drug has one row in XYIndex, druginfo and XYDetail, and one or more rows in
-- CategoryLink (codes of the western tree).

-- 389 吉西他滨
INSERT INTO XYIndex (ID, GenericName) VALUES (389, '吉西他滨');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (389, '吉西他滨', 'jxtb');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (389,
'化学药品说明书',
'注射用盐酸吉西他滨：0.2g、1.0g（按吉西他滨计）',
'本品为白色或类白色疏松块状物或粉末。',
'主要成分为盐酸吉西他滨，为嘧啶类抗代谢药（二氟脱氧胞苷）。',
'在细胞内磷酸化为活性二磷酸和三磷酸核苷，抑制核糖核苷酸还原酶并掺入DNA链，终止DNA合成；主要作用于S期，并阻断G1/S期进展。',
'静脉滴注后迅速被胞苷脱氨酶代谢为无活性的二氟脱氧尿苷，半衰期约42～94分钟（与年龄、性别及滴注时间有关）；主要经肾排泄。',
'局部晚期或已转移的非小细胞肺癌；局部晚期或已转移的胰腺癌；与紫杉醇联合用于转移性乳腺癌；与卡铂联合用于复发性卵巢癌；膀胱癌等。',
'静脉滴注30分钟（延长滴注时间可增加毒性）。非小细胞肺癌单药：一次1000mg/m²，每周1次，连续3周，休息1周，4周为一周期；与顺铂联合：一次1250mg/m²，第1、8日给药，每3周重复。胰腺癌：一次1000mg/m²，每周1次，连续7周，休息1周，以后每周1次，连续3周，休息1周。根据血常规调整剂量。',
'骨髓抑制（中性粒细胞、血小板减少，贫血）；恶心、呕吐；氨基转移酶升高；蛋白尿、血尿；发热、流感样症状；皮疹；外周水肿；偶见呼吸困难、间质性肺炎、溶血性尿毒症综合征、毛细血管渗漏综合征。',
'对本品过敏者禁用；孕妇及哺乳期妇女禁用；与放疗同时进行时（胸部）禁用（严重放射性食管炎、肺炎风险）；严重肾功能不全患者禁止本品与顺铂联合应用。',
'每次给药前检查血常规，根据血细胞计数调整或推迟用药；定期检查肝肾功能；出现严重肺毒性或溶血性尿毒症综合征应停药；滴注时间不宜超过60分钟；育龄男女用药期间应避孕。',
'过量主要表现为骨髓抑制、感觉异常、皮疹，无特异解毒剂，应对症支持治疗。',
'有致畸作用，孕妇禁用（妊娠D类）。哺乳期妇女禁用。',
'儿童用药的安全性和有效性尚未确立。',
'老年人无需调整剂量，但应加强监测。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011502', 389);

-- 390 卡培他滨
INSERT INTO XYIndex (ID, GenericName) VALUES (390, '卡培他滨');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (390, '卡培他滨', 'kptb');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (390,
'化学药品说明书',
'片剂：0.15g、0.5g',
'本品为薄膜衣片。',
'主要成分为卡培他滨，为氟尿嘧啶的口服前体药物。',
'口服后经肝、肿瘤组织中的酶（最后一步由胸苷磷酸化酶催化，肿瘤组织中该酶活性较高）依次转化为氟尿嘧啶，抑制胸苷酸合成酶，干扰DNA合成，在肿瘤部位浓度较高。',
'口服吸收迅速，约1.5小时达血药峰浓度，食物可降低吸收速度；消除半衰期约0.75小时；代谢物主要经肾排泄。',
'结直肠癌（Dukes C期结肠癌术后辅助治疗、转移性结直肠癌）；乳腺癌（与多西他赛联合或单药用于紫杉类和蒽环类治疗失败者）；胃癌（晚期，一线治疗）。',
'口服，餐后30分钟内用水吞服。单药：一次1250mg/m²，一日2次（早晚各1次，一日总量2500mg/m²），连用14日，停药7日，每3周为一周期。与多西他赛或奥沙利铂等联合时剂量按方案（如一次1000mg/m²，一日2次）。肌酐清除率30～50ml/min者起始剂量减为75%。',
'手足综合征（手足掌红斑、脱屑、疼痛）最常见；腹泻（可严重）、恶心、呕吐、口腔炎、腹痛；骨髓抑制；高胆红素血症；疲乏；DPD缺乏者可致严重甚至致死性毒性。',
'对卡培他滨、氟尿嘧啶或本品成分过敏者禁用；已知二氢嘧啶脱氢酶（DPD）完全缺乏者禁用；严重肾功能损害（肌酐清除率低于30ml/min）者禁用；禁止与索立夫定及其类似物合用；孕妇及哺乳期妇女禁用。',
'出现2级以上腹泻、手足综合征、恶心、呕吐等应暂停用药并调整剂量；与华法林合用可致INR显著升高及出血，应密切监测；与苯妥英合用可升高后者浓度；中度肾功能不全、肝功能不全者慎用；育龄男女用药期间应避孕。',
'过量可致恶心、呕吐、腹泻、黏膜炎、胃肠道出血、骨髓抑制，应对症支持治疗。',
'可致胎儿损害，孕妇禁用（妊娠D类）。哺乳期妇女禁用。',
'儿童用药的安全性和有效性尚未确立。',
'60岁以上患者不良反应发生率增加，80岁以上患者应特别注意，剂量可酌减。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011502', 390);

-- 391 多西他赛
INSERT INTO XYIndex (ID, GenericName) VALUES (391, '多西他赛');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (391, '多西他赛', 'dxts');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (391,
'化学药品说明书',
'注射液：0.5ml:20mg、2ml:80mg、1ml:20mg、4ml:80mg',
'本品为淡黄色至棕黄色的澄明油状液体（含聚山梨酯80）。',
'主要成分为多西他赛，为半合成紫杉烷类抗肿瘤药。',
'促进微管蛋白聚合并抑制其解聚，使细胞停滞于M期；与紫杉醇作用机制相同，体外活性更强。',
'静脉滴注后血浆蛋白结合率约94%～97%；在肝内经CYP3A4代谢，主要经粪便排泄；终末消除半衰期约11小时；肝功能不全时清除降低。',
'乳腺癌（辅助治疗、局部晚期或转移性）；非小细胞肺癌；前列腺癌（激素难治性，与泼尼松联合）；胃腺癌；头颈部鳞癌。',
'静脉滴注1小时，每3周1次。推荐剂量一次60～75mg/m²（单药或联合）。为减轻体液潴留和过敏反应，所有患者在用药前1日开始口服地塞米松一次8mg，一日2次，连服3日（前列腺癌按方案）。',
'骨髓抑制（中性粒细胞减少为主，可致发热性中性粒细胞减少）；体液潴留（水肿、胸腔积液，与累积剂量相关）；过敏反应；脱发；皮肤及指甲改变；周围神经病变；口腔炎、腹泻、恶心；乏力。',
'对多西他赛或聚山梨酯80过敏者禁用；基线中性粒细胞计数低于1.5×10⁹/L者禁用；严重肝功能损害（胆红素高于正常值上限，或氨基转移酶高于1.5倍且碱性磷酸酶高于2.5倍正常值上限）者禁用；孕妇及哺乳期妇女禁用。',
'用药前必须给予地塞米松预处理；每次用药前检查血常规和肝功能；首次及第二次输注时密切观察过敏反应；注射液含乙醇；与CYP3A4强抑制剂合用应减量；育龄男女应避孕。',
'过量可致严重骨髓抑制、周围神经毒性和黏膜炎，应对症支持治疗，尽早使用造血生长因子。',
'有胚胎毒性，孕妇禁用（妊娠D类）。哺乳期妇女禁用。',
'儿童用药的安全性和有效性尚未确立。',
'老年人（尤其与卡培他滨联合时）不良反应增加，应加强监测。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011504', 391);

-- 392 丝裂霉素
INSERT INTO XYIndex (ID, GenericName) VALUES (392, '丝裂霉素');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (392, '丝裂霉素', 'slms');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (392,
'化学药品说明书',
'注射用丝裂霉素：2mg、4mg、10mg',
'本品为蓝紫色结晶或结晶性粉末。',
'主要成分为丝裂霉素（自力霉素），为抗肿瘤抗生素。',
'在细胞内还原活化后与DNA交叉联结，抑制DNA复制；为细胞周期非特异性药物，对G1晚期和S早期细胞作用较强。',
'静脉注射后迅速分布，主要在肝内代谢，约10%以原形经肾排泄，消除半衰期约0.5～1小时。',
'胃癌、胰腺癌、结直肠癌、肺癌、乳腺癌、宫颈癌、膀胱癌（膀胱灌注）、头颈部肿瘤及恶性胸腹腔积液等。',
'静脉注射：一次6～8mg，以0.9%氯化钠注射液溶解，每周1次；也可一次10～20mg，每6～8周1次（或按联合方案）。膀胱灌注：剂量和疗程按方案确定。腔内注射：一次6～8mg。',
'骨髓抑制（迟发性，白细胞及血小板减少，可在4～6周时最明显）；恶心、呕吐、食欲减退；外渗可致严重局部坏死；溶血性尿毒症综合征；间质性肺炎；膀胱灌注可致化学性膀胱炎。',
'对本品过敏者禁用；严重骨髓抑制者禁用；孕妇及哺乳期妇女禁用；水痘或带状疱疹患者禁用。',
'严防药液外渗；用药期间定期检查血常规、肝肾功能；注意累积剂量毒性（骨髓抑制、肾毒性）；肝肾功能不全者慎用；育龄男女应避孕。',
'过量可致严重骨髓抑制、肾功能损害，应对症支持治疗。',
'有致畸作用，孕妇禁用（妊娠D类）。哺乳期妇女禁用。',
'儿童用药应在专科医师指导下按体表面积计算剂量。',
'老年人骨髓抑制风险增加，应减量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011503', 392);

-- 393 平阳霉素
INSERT INTO XYIndex (ID, GenericName) VALUES (393, '平阳霉素');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (393, '平阳霉素', 'pyms');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (393,
'化学药品说明书',
'注射用盐酸平阳霉素：8mg',
'本品为白色或类白色疏松块状物或粉末。',
'主要成分为盐酸平阳霉素（博来霉素A5），由平阳链霉菌产生的博来霉素类抗肿瘤抗生素。',
'与铁离子络合后产生自由基，使DNA单链和双链断裂，抑制DNA合成；对鳞状上皮癌有较好疗效；骨髓抑制轻。',
'静脉或肌内注射后分布于皮肤、肺、腹膜和淋巴组织中浓度较高；主要经肾排泄。',
'唇癌、舌癌、齿龈癌、鼻咽癌等头颈部鳞癌；皮肤癌、乳腺癌、宫颈癌、食管癌、阴茎癌、外阴癌；恶性淋巴瘤；坏死性肉芽肿；瘤内注射用于血管瘤、淋巴管瘤。',
'静脉注射、肌内注射、动脉内注射或肿瘤内注射。成人一次8mg，一般隔日1次或每周2～3次，一疗程总量视病情和疗效确定，应注意与累积剂量相关的肺毒性。血管瘤及淋巴管瘤：瘤内注射，剂量按病灶大小确定。',
'发热（用药后数小时内，可伴寒战）；肺毒性（间质性肺炎、肺纤维化，与累积剂量相关，可致死）；皮肤反应（色素沉着、角化增厚、皮疹）；指甲变色；口腔炎；脱发；恶心、食欲减退；偶见过敏样反应。',
'对博来霉素类药物过敏者禁用；严重肺部疾病、严重弥漫性肺纤维化者禁用；严重肾功能不全者禁用；严重心脏病患者禁用；孕妇及哺乳期妇女禁用。',
'首次使用前宜先试用小剂量（如4mg），观察有无过敏样或高热反应；用药期间定期检查肺功能和胸部影像，出现咳嗽、呼吸困难、肺部啰音应立即停药；老年人、肺功能不全、有胸部放疗史者慎用；注意累积剂量。',
'过量可致严重肺毒性、高热，应停药并对症支持治疗，给予糖皮质激素。',
'孕妇禁用。哺乳期妇女禁用。',
'儿童用药应在专科医师指导下按体重减量。',
'老年人（尤其70岁以上）肺毒性风险增加，应减量慎用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011503', 393);

-- 394 高三尖杉酯碱
INSERT INTO XYIndex (ID, GenericName) VALUES (394, '高三尖杉酯碱');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (394, '高三尖杉酯碱', 'gsjszj');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (394,
'化学药品说明书',
'注射液：1ml:1mg、2ml:2mg',
'本品为无色澄明液体。',
'主要成分为高三尖杉酯碱，由三尖杉属植物提取的生物碱。',
'抑制真核细胞蛋白质合成的起始阶段，使多聚核糖体解聚，诱导细胞凋亡；为细胞周期非特异性药物，对S期作用较明显。',
'静脉给药后迅速分布，在肝内代谢，经肾和胆汁排泄，消除半衰期约3～50分钟（双相）。',
'急性非淋巴细胞白血病（尤其急性早幼粒细胞白血病、急性单核细胞白血病、急性粒细胞白血病）；骨髓增生异常综合征；慢性粒细胞白血病；真性红细胞增多症。',
'静脉滴注。成人一日1～4mg，加入10%葡萄糖注射液250～500ml中缓慢滴注3小时以上，4～6日为一疗程，间歇1～2周再重复用药；联合方案按规定。',
'骨髓抑制（白细胞、血小板减少）；心脏毒性（窦性心动过速、房性或室性期前收缩、心肌缺血、心电图ST段改变）；低血压；恶心、呕吐、食欲减退；脱发；偶见过敏反应、高血糖。',
'严重或频发心律失常及器质性心血管疾病患者禁用；对本品过敏者禁用；孕妇及哺乳期妇女禁用。',
'须缓慢滴注（3小时以上），滴速过快可致心律失常和低血压；用药期间监测心电图、血常规、肝肾功能；注意高尿酸血症，应水化并合用别嘌醇；糖尿病患者监测血糖。',
'过量可致严重骨髓抑制和心脏毒性，应对症支持治疗。',
'孕妇禁用。哺乳期妇女禁用。',
'儿童一日按体重0.05～0.1mg/kg，4～6日为一疗程，须在专科医师指导下使用。',
'老年人心脏毒性风险增加，应减量慎用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011504', 394);

-- 395 门冬酰胺酶
INSERT INTO XYIndex (ID, GenericName) VALUES (395, '门冬酰胺酶');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (395, '门冬酰胺酶', 'mdxam');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (395,
'生物制品说明书',
'注射用门冬酰胺酶：5000单位、10000单位',
'本品为白色冻干块状物或粉末。',
'主要成分为门冬酰胺酶，由大肠埃希菌提取。',
'水解血清中的门冬酰胺，使依赖外源性门冬酰胺的白血病细胞因缺乏门冬酰胺而蛋白质合成受阻，细胞增殖受抑制；正常细胞可自身合成门冬酰胺而较少受影响。',
'肌内注射后吸收缓慢，静脉注射后主要分布于血管内，消除半衰期约8～30小时；不易透过血脑屏障。',
'急性淋巴细胞白血病（诱导缓解，常与长春新碱、泼尼松等联合）；亦用于急性粒细胞白血病、急性单核细胞白血病、恶性淋巴瘤等。',
'用前须做皮肤试验。静脉滴注、静脉注射或肌内注射，剂量根据病种和治疗方案而异。急性淋巴细胞白血病诱导缓解：一日500～1000单位/m²（最高可达2000单位/m²），以10～20日为一疗程，或按所用联合方案给药。',
'过敏反应（皮疹、荨麻疹、支气管痉挛，严重者过敏性休克）；急性胰腺炎（可致死）；肝功能损害（氨基转移酶升高、低白蛋白血症、凝血因子合成减少）；高血糖；凝血功能异常（出血或血栓，包括颅内静脉窦血栓）；中枢神经系统症状（嗜睡、意识障碍）；高氨血症。',
'对本品过敏者或皮试阳性者禁用；有胰腺炎病史或现患胰腺炎者禁用；患水痘、广泛带状疱疹等严重感染者禁用；孕妇及哺乳期妇女禁用。',
'每次用药前（间隔1周以上再用时）须重新做皮肤试验，备好抢救药品；用药期间监测血糖、血淀粉酶或脂肪酶、肝功能、凝血功能、血氨；出现腹痛应警惕胰腺炎；注意高尿酸血症。',
'过量可致严重过敏、胰腺炎、肝损害等加重，应对症支持治疗。',
'孕妇禁用。哺乳期妇女禁用。',
'儿童急性淋巴细胞白血病为主要用药人群，剂量按体表面积计算，须在专科医师指导下按方案使用。',
'老年人对本品耐受性较差，应慎用并加强监测。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011505', 395);

-- 396 阿那曲唑
INSERT INTO XYIndex (ID, GenericName) VALUES (396, '阿那曲唑');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (396, '阿那曲唑', 'anqz');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (396,
'化学药品说明书',
'片剂：1mg',
'本品为薄膜衣片，除去包衣后显白色。',
'主要成分为阿那曲唑，为第三代非甾体芳香化酶抑制剂。',
'选择性抑制芳香化酶，阻断肾上腺雄激素转化为雌激素，显著降低绝经后妇女的血浆雌二醇水平，抑制激素依赖性乳腺癌的生长。',
'口服吸收迅速，2小时内达血药峰浓度；血浆蛋白结合率约40%，消除半衰期约40～50小时，约7日达稳态；在肝内代谢，主要经肾排泄。',
'绝经后妇女激素受体阳性早期乳腺癌的辅助治疗；绝经后妇女晚期乳腺癌的治疗（他莫昔芬治疗后进展者或一线治疗）。',
'口服。一次1mg，一日1次；早期乳腺癌辅助治疗推荐疗程5年。',
'潮热、关节痛或关节僵硬、乏力、头痛、恶心、皮疹；骨密度降低、骨折风险增加；阴道干燥、阴道出血（用药最初几周）；高胆固醇血症；腕管综合征。',
'绝经前妇女禁用；孕妇及哺乳期妇女禁用；严重肾功能损害（肌酐清除率低于20ml/min）者禁用；中、重度肝功能损害者禁用；对本品过敏者禁用。',
'治疗前确认绝经状态；用药期间监测骨密度，必要时给予双膦酸盐；不宜与他莫昔芬或含雌激素的药物合用；可能引起乏力、嗜睡，驾驶时应谨慎。',
'过量经验有限，应对症支持治疗。',
'孕妇及哺乳期妇女禁用。',
'儿童禁用。',
'老年人无需调整剂量，注意骨质疏松。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011506', 396);

-- 397 氟他胺
INSERT INTO XYIndex (ID, GenericName) VALUES (397, '氟他胺');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (397, '氟他胺', 'fta');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (397,
'化学药品说明书',
'片剂：0.25g' || CHAR(13) || CHAR(10) || '胶囊：0.125g',
'本品为淡黄色片或胶囊。',
'主要成分为氟他胺，为非甾体类抗雄激素药。',
'在靶组织内与雄激素竞争结合雄激素受体，抑制雄激素对前列腺癌细胞的促生长作用；其活性代谢物2-羟基氟他胺作用更强。',
'口服吸收迅速完全，在肝内迅速代谢为2-羟基氟他胺，后者约2小时达血药峰浓度，消除半衰期约6～8小时，主要经肾排泄。',
'前列腺癌，与促黄体生成素释放激素（LHRH）激动剂合用（全雄激素阻断）或用于手术去势后。',
'口服。一次250mg，一日3次（约每8小时1次）。',
'男性乳房发育、乳房触痛；腹泻、恶心、呕吐；肝毒性（氨基转移酶升高、黄疸，罕见暴发性肝衰竭）；潮热、性欲减退；尿液呈琥珀色或黄绿色；与LHRH激动剂合用可致阳痿。',
'对本品过敏者禁用；严重肝功能损害者禁用；女性禁用。',
'用药前及用药期间（开始4个月内每月1次，以后定期）检查肝功能，氨基转移酶明显升高或出现黄疸应停药；与华法林合用应监测凝血指标；心血管疾病患者慎用。',
'过量可致乳房胀痛、男性乳房发育、肝损害加重，应对症支持治疗。',
'女性禁用。',
'儿童禁用。',
'老年人为主要用药人群，应监测肝功能。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011506', 397);

-- 398 司莫司汀
INSERT INTO XYIndex (ID, GenericName) VALUES (398, '司莫司汀');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (398, '司莫司汀', 'smst');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (398,
'化学药品说明书',
'胶囊：10mg、50mg',
'本品为胶囊，内容物为淡黄色粉末。',
'主要成分为司莫司汀（甲环亚硝脲），为亚硝脲类烷化剂。',
'亚硝脲类烷化剂，使DNA烷化和交叉联结，并使蛋白质氨甲酰化；为细胞周期非特异性药物；脂溶性高，易透过血脑屏障。',
'口服吸收迅速，在体内迅速代谢，代谢物可透过血脑屏障，脑脊液浓度约为血浆的15%～30%；主要经肾排泄。',
'脑原发肿瘤及转移瘤；与其他药物合用治疗恶性淋巴瘤、胃癌、大肠癌、黑色素瘤。',
'口服，睡前与止吐剂、安眠药同服。成人一次100～200mg/m²，每6～8周1次；联合化疗时一次75～150mg/m²，每6周1次。',
'迟发性、累积性骨髓抑制（用药后4～6周白细胞、血小板降至最低）；恶心、呕吐；肝肾功能损害；肺纤维化（累积剂量大时）；继发性白血病。',
'对本品过敏者禁用；严重骨髓抑制者禁用；孕妇及哺乳期妇女禁用。',
'两次给药间隔不少于6周；用药期间定期检查血常规（每周1次）、肝肾功能及肺功能；避免与其他骨髓抑制药物合用；育龄男女应避孕。',
'过量可致严重骨髓抑制，应对症支持治疗。',
'有致畸作用，孕妇禁用。哺乳期妇女禁用。',
'儿童用药须在专科医师指导下按体表面积计算剂量。',
'老年人骨髓储备差，应减量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011501', 398);

-- 399 白消安
INSERT INTO XYIndex (ID, GenericName) VALUES (399, '白消安');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (399, '白消安', 'bxa');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (399,
'化学药品说明书',
'片剂：0.5mg、2mg',
'本品为白色片。',
'主要成分为白消安（马利兰），为甲磺酸酯类烷化剂。',
'双功能烷化剂，与DNA发生交叉联结，主要选择性抑制骨髓粒细胞系的增殖，对淋巴细胞作用弱。',
'口服吸收良好，约1小时达血药峰浓度；可透过血脑屏障；消除半衰期约2～3小时，在肝内代谢，经肾排泄。',
'慢性粒细胞白血病的慢性期；原发性血小板增多症、真性红细胞增多症；造血干细胞移植前的预处理（注射剂）。',
'口服。慢性粒细胞白血病：一日4～6mg（或0.06mg/kg），白细胞下降至（10～20）×10⁹/L时减量或停药，维持量一日或隔日1～2mg。真性红细胞增多症：一日4～6mg，分次服用。',
'骨髓抑制（可致严重而持久的骨髓抑制，包括再生障碍性贫血）；皮肤色素沉着；肺纤维化（“白消安肺”）；白内障；闭经、睾丸萎缩；大剂量可致癫痫发作、肝静脉闭塞病；继发性恶性肿瘤。',
'对本品过敏者禁用；慢性粒细胞白血病急变期禁用；严重骨髓抑制者禁用；孕妇及哺乳期妇女禁用。',
'用药期间每周检查血常规，根据白细胞计数及时调整剂量；有骨髓抑制、感染、痛风或尿酸结石史者慎用；多饮水并可合用别嘌醇；大剂量使用时预防性给予抗癫痫药。',
'过量可致严重骨髓抑制，应停药并对症支持治疗，本品可经血液透析部分清除。',
'有致畸作用，孕妇禁用（妊娠D类）。哺乳期妇女禁用。',
'儿童慢性粒细胞白血病一日按体重0.06～0.12mg/kg或按体表面积1.8～4.6mg/m²，须在专科医师指导下使用。',
'老年人应减量并加强监测。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011501', 399);

-- 400 埃克替尼
INSERT INTO XYIndex (ID, GenericName) VALUES (400, '埃克替尼');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (400, '埃克替尼', 'aktn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (400,
'化学药品说明书',
'盐酸埃克替尼片：125mg',
'本品为薄膜衣片。',
'主要成分为盐酸埃克替尼，为表皮生长因子受体酪氨酸激酶抑制剂（EGFR-TKI）。',
'选择性抑制EGFR酪氨酸激酶，阻断EGFR信号传导通路，抑制肿瘤细胞增殖；对EGFR敏感突变的非小细胞肺癌有效。',
'口服吸收迅速，约0.5～4小时达血药峰浓度；消除半衰期约6小时，主要经CYP2C19和CYP3A4代谢，经粪便排泄。',
'表皮生长因子受体（EGFR）基因具有敏感突变的局部晚期或转移性非小细胞肺癌的一线治疗；既往接受过至少一个化疗方案失败后的局部晚期或转移性非小细胞肺癌；Ⅱ～ⅢA期伴EGFR敏感突变非小细胞肺癌术后辅助治疗。',
'口服。一次125mg，一日3次，空腹或与食物同服；高热量食物可能明显增加吸收。治疗持续至疾病进展或出现不能耐受的毒性。',
'皮疹（痤疮样）、腹泻、氨基转移酶升高最常见；皮肤干燥、瘙痒、甲沟炎、口腔黏膜炎；罕见间质性肺病。',
'对本品过敏者禁用。',
'用药前须检测EGFR突变状态；出现急性呼吸困难、咳嗽、发热等应暂停用药评估间质性肺病；定期检查肝功能；严重腹泻或皮疹应暂停用药并对症处理；避免与CYP3A4强诱导剂或抑制剂合用。',
'过量经验有限，应对症支持治疗。',
'孕妇用药可能对胎儿有害，育龄妇女治疗期间应避孕。哺乳期妇女用药期间应停止哺乳。',
'儿童用药的安全性和有效性尚未确立。',
'老年人无需调整剂量，注意不良反应。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011508', 400);

-- 401 重组人粒细胞刺激因子
INSERT INTO XYIndex (ID, GenericName) VALUES (401, '重组人粒细胞刺激因子');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (401, '重组人粒细胞刺激因子', 'czrlxbcjyz');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (401,
'生物制品说明书',
'注射液：75μg、100μg、150μg、200μg、300μg',
'本品为无色澄明液体或白色冻干块状物（冻干制剂）。',
'主要成分为重组人粒细胞集落刺激因子（rhG-CSF），由基因重组技术制得。',
'与粒系祖细胞表面受体结合，刺激粒细胞系的增殖、分化和成熟，促使成熟中性粒细胞从骨髓释放至外周血，并增强其功能；亦可动员造血干细胞进入外周血。',
'皮下注射后2～8小时达血药峰浓度，消除半衰期约3.5小时；静脉给药半衰期更短。给药后中性粒细胞计数迅速上升。',
'癌症化疗等原因导致的中性粒细胞减少症的预防和治疗；骨髓移植后促进中性粒细胞数回升；骨髓增生异常综合征伴中性粒细胞减少症；再生障碍性贫血伴中性粒细胞减少症；先天性、特发性中性粒细胞减少症；外周血造血干细胞动员。',
'化疗所致中性粒细胞减少：化疗结束后24～48小时起皮下或静脉注射，一次2～5μg/kg，一日1次，中性粒细胞计数回升至5×10⁹/L（或白细胞计数10×10⁹/L）以上时停药。造血干细胞动员：一日5～10μg/kg，皮下注射，连用4～6日。',
'骨痛、肌肉酸痛、腰背痛最常见；发热、头痛、乏力、皮疹；注射部位反应；氨基转移酶、乳酸脱氢酶、碱性磷酸酶一过性升高；罕见脾破裂、急性呼吸窘迫综合征、过敏反应、毛细血管渗漏综合征。',
'对本品或大肠埃希菌表达的其他制剂过敏者禁用；严重肝、肾、心、肺功能障碍者禁用；骨髓中幼稚粒细胞未显著减少的髓系白血病患者或外周血中检出幼稚粒细胞的髓系白血病患者禁用。',
'不宜在化疗前或化疗同时（24小时内）使用；用药期间定期检查血常规，防止中性粒细胞过度升高；出现左上腹或肩部疼痛应警惕脾肿大或脾破裂；髓系恶性肿瘤患者慎用；冷藏保存，避免振摇。',
'过量可致白细胞过度增多、骨痛，应停药，一般数日内恢复。',
'孕妇用药应权衡利弊（妊娠C类）。哺乳期妇女用药期间应暂停哺乳。',
'儿童剂量按体重计算，与成人相同，新生儿及婴儿应慎用。',
'老年人可按成人剂量使用，注意监测血常规。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011507', 401);

-- 402 丁卡因
INSERT INTO XYIndex (ID, GenericName) VALUES (402, '丁卡因');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (402, '丁卡因', 'dky');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (402,
'化学药品说明书',
'盐酸丁卡因注射液：5ml:50mg' || CHAR(13) || CHAR(10) || '注射用盐酸丁卡因：50mg' || CHAR(13) || CHAR(10) || '盐酸丁卡因胶浆：1%',
'本品为无色澄明液体或白色结晶性粉末。',
'主要成分为盐酸丁卡因（地卡因），为酯类长效局部麻醉药。',
'酯类局部麻醉药，麻醉效力和毒性均约为普鲁卡因的10倍；黏膜穿透力强，适用于表面麻醉；作用持续时间约2～3小时。',
'黏膜吸收迅速，1～3分钟起效；在血浆中被假性胆碱酯酶水解，但速度较普鲁卡因慢，代谢产物经肾排泄。',
'眼科、耳鼻喉科、口腔科的黏膜表面麻醉；硬膜外麻醉、蛛网膜下腔阻滞及神经传导阻滞（已少用）。',
'表面麻醉：眼科用0.5%～1%溶液滴眼；耳鼻喉科用1%～2%溶液喷雾或涂抹，一次限量40mg。硬膜外麻醉：0.15%～0.3%溶液，与利多卡因合用，一次常用量40～50mg，极量80mg。神经传导阻滞：0.1%～0.2%溶液，一次常用量40～50mg，极量100mg。',
'毒性较大，吸收过快或剂量过大可致中枢神经系统先兴奋后抑制（头晕、惊厥、昏迷）及心血管抑制（低血压、心律失常、心搏骤停）；过敏反应；滴眼可致角膜上皮损害。',
'对本品或酯类局部麻醉药过敏者禁用；禁止用于浸润麻醉；严禁静脉注射。',
'严格控制剂量，黏膜大面积涂抹时吸收迅速，尤须注意；用药前应备好抢救设备；眼科反复使用可损伤角膜上皮；不宜与磺胺类合用；心、肝功能不全及年老体弱者减量。',
'过量可致惊厥、呼吸抑制及循环衰竭，应立即停药，保持呼吸道通畅并给氧，惊厥用地西泮，循环衰竭给予升压药和心肺复苏。',
'孕妇用药应权衡利弊（妊娠C类）。哺乳期妇女慎用。',
'儿童应严格按体重控制剂量，表面麻醉慎用。',
'老年人应减量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010301', 402);

-- 403 罗库溴铵
INSERT INTO XYIndex (ID, GenericName) VALUES (403, '罗库溴铵');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (403, '罗库溴铵', 'lkxa');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (403,
'化学药品说明书',
'注射液：2.5ml:25mg、5ml:50mg',
'本品为无色或微黄色澄明液体。',
'主要成分为罗库溴铵，为中效非去极化型肌肉松弛药。',
'竞争性阻断神经肌肉接头处N2胆碱受体，使骨骼肌松弛；起效快，为非去极化肌松药中起效最快者之一，可用于快速顺序诱导插管；作用可被新斯的明或舒更葡糖钠拮抗。',
'静脉注射0.6mg/kg后约60～90秒可行气管插管，临床作用时间约30～40分钟；主要经肝摄取并经胆汁排泄，约30%经肾排泄。',
'全身麻醉时气管插管及术中维持骨骼肌松弛。',
'静脉注射。气管插管：0.6mg/kg，快速顺序诱导可用1.0mg/kg；维持：0.15mg/kg追加，或以每小时0.3～0.6mg/kg持续输注，根据肌松监测调整。',
'注射部位疼痛；心率加快；偶见过敏反应（包括过敏性休克）、支气管痉挛；残余肌松作用可致术后呼吸功能不全；长期用于ICU可致肌无力。',
'对罗库溴铵或溴离子过敏者禁用。',
'只能由熟悉其作用的麻醉医师在具备气管插管和人工通气设备的条件下使用；肝胆疾病、肾功能不全、神经肌肉疾病（如重症肌无力）、低体温、低钾血症、高镁血症者慎用并调整剂量；吸入麻醉药、氨基糖苷类可增强其作用；建议使用肌松监测。',
'过量可致长时间呼吸肌麻痹，应维持人工通气，可用新斯的明（合用阿托品）或舒更葡糖钠拮抗。',
'孕妇用药应权衡利弊，可用于剖宫产麻醉（妊娠C类）。哺乳期妇女用药应权衡利弊。',
'儿童（1个月以上）插管剂量与成人相同（0.6mg/kg），婴儿作用时间可能延长。',
'老年人作用时间可能延长，维持剂量应酌减。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010303', 403);

-- 404 氯硝西泮
INSERT INTO XYIndex (ID, GenericName) VALUES (404, '氯硝西泮');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (404, '氯硝西泮', 'lxxp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (404,
'化学药品说明书（第二类精神药品）',
'片剂：0.5mg、2mg' || CHAR(13) || CHAR(10) || '注射液：1ml:1mg',
'片剂为白色或类白色片；注射液为无色或微黄色澄明液体。',
'主要成分为氯硝西泮，为苯二氮䓬类抗癫痫药。',
'苯二氮䓬类药物，增强GABA能神经的抑制作用，具有较强的抗惊厥、抗癫痫作用，并有镇静、抗焦虑及肌肉松弛作用。属第二类精神药品管理。',
'口服吸收良好，1～2小时达血药峰浓度；血浆蛋白结合率约85%，消除半衰期约26～49小时；在肝内代谢，经肾排泄。',
'各型癫痫，尤适用于失神发作、婴儿痉挛症、肌阵挛性发作、运动不能性发作及伦诺克斯-加斯托综合征；注射剂用于癫痫持续状态；亦可用于惊恐障碍（按诊疗规范）。',
'口服：成人开始一次0.5mg，一日3次，每3日增加0.5～1mg，直至发作被控制或出现不良反应；维持量一日4～8mg，分3次服用；一日最大量不超过20mg。癫痫持续状态：静脉缓慢注射1～4mg（每分钟不超过0.5mg），必要时20分钟后可重复。',
'嗜睡、头晕、共济失调、乏力；行为障碍、易激惹、抑郁（儿童多见）；唾液及支气管分泌物增多；长期使用可产生耐受性和依赖性，突然停药可致撤药症状及癫痫发作加重；静脉注射可致呼吸抑制、低血压。',
'对苯二氮䓬类过敏者禁用；严重肝病、急性闭角型青光眼患者禁用；重症肌无力、严重呼吸功能不全、睡眠呼吸暂停综合征患者禁用；孕妇（尤其妊娠早期）及哺乳期妇女禁用。',
'本品为第二类精神药品，须按国家精神药品管理规定使用和保管；不可突然停药，应逐渐减量；用药期间避免饮酒和驾驶；与其他中枢抑制药合用作用增强；静脉注射须缓慢并监测呼吸；慢性呼吸系统疾病、肝肾功能不全者慎用。',
'过量可致嗜睡、意识模糊、共济失调、呼吸抑制、低血压、昏迷，应洗胃、对症支持治疗，可用氟马西尼拮抗（癫痫患者慎用）。',
'妊娠早期使用可增加胎儿畸形风险，妊娠晚期使用可致新生儿撤药症状及肌张力减低，孕妇禁用（妊娠D类）。可分泌入乳汁，哺乳期妇女禁用。',
'10岁以下或体重30kg以下儿童：开始一日0.01～0.03mg/kg，分2～3次服用，以后每3日增加0.25～0.5mg，至维持量一日0.1～0.2mg/kg。',
'老年人对本品敏感，应从小剂量开始，注意跌倒。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010503', 404);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010603', 404);

-- 405 复方利血平氨苯蝶啶
INSERT INTO XYIndex (ID, GenericName) VALUES (405, '复方利血平氨苯蝶啶');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (405, '复方利血平氨苯蝶啶', 'fflxpabdd');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (405,
'化学药品说明书',
'片剂：每片含利血平0.1mg、氨苯蝶啶12.5mg、氢氯噻嗪12.5mg、硫酸双肼屈嗪12.5mg',
'本品为淡黄色片或糖衣片。',
'本品为复方制剂，每片含利血平0.1mg、氨苯蝶啶12.5mg、氢氯噻嗪12.5mg、硫酸双肼屈嗪12.5mg。',
'利血平耗竭交感神经末梢去甲肾上腺素而降压；双肼屈嗪直接扩张小动脉；氢氯噻嗪排钠利尿降压；氨苯蝶啶保钾利尿，减少氢氯噻嗪引起的低钾；各成分剂量较小，协同降压而不良反应减少。',
'利血平口服吸收后作用缓慢而持久；氢氯噻嗪和氨苯蝶啶口服后数小时起效；双肼屈嗪经肝乙酰化代谢。各成分主要经肝代谢和肾排泄。',
'轻、中度高血压。',
'口服。常用量一次1片，一日1次；维持量一次1片，2～3日1次。',
'鼻塞、嗜睡、乏力、头晕、心悸；胃肠不适、胃酸分泌增加；偶见抑郁（利血平）、电解质紊乱、血糖或血尿酸升高；长期使用双肼屈嗪偶见狼疮样综合征。',
'活动性消化性溃疡、溃疡性结肠炎患者禁用；抑郁症患者禁用；严重肾功能障碍者禁用；对本品任何成分或磺胺类过敏者禁用；高钾血症者禁用。',
'胃及十二指肠溃疡病史、抑郁病史、心律失常、心肌梗死、痛风、糖尿病、肝肾功能不全者慎用；用药期间监测血压、电解质、血糖、尿酸；手术麻醉前应停药；与单胺氧化酶抑制剂合用可致高血压危象。',
'过量可致低血压、嗜睡、心动过缓、电解质紊乱，应洗胃并对症支持治疗。',
'孕妇及哺乳期妇女慎用，不宜作为妊娠期高血压首选。',
'儿童用药的安全性尚未确立，不推荐使用。',
'老年人对利血平的中枢抑制及直立性低血压敏感，应慎用并从小剂量开始。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H01070405', 405);

-- 406 双氢青蒿素哌喹
INSERT INTO XYIndex (ID, GenericName) VALUES (406, '双氢青蒿素哌喹');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (406, '双氢青蒿素哌喹', 'sqqhspk');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (406,
'化学药品说明书',
'片剂：每片含双氢青蒿素40mg、磷酸哌喹320mg',
'本品为薄膜衣片。',
'本品为复方制剂，每片含双氢青蒿素40mg、磷酸哌喹320mg。',
'双氢青蒿素迅速杀灭红细胞内期疟原虫，快速控制症状；哌喹作用持久，可清除残余疟原虫，减少复燃；两者组成以青蒿素类为基础的联合疗法（ACT）。',
'双氢青蒿素吸收快，半衰期约1小时；哌喹吸收较慢，半衰期长（约20～30日），与高脂饮食同服吸收增加。',
'恶性疟、间日疟等各种疟疾的治疗，包括抗氯喹恶性疟。',
'口服。成人总剂量8片，分2日服用：首剂2片，首剂后6～8小时、24小时、32小时各服2片；或按体重计算的一日1次、连服3日方案。宜空腹服用，避免与高脂食物同服。',
'偶见恶心、呕吐、腹痛、腹泻、头晕、乏力；可致QT间期延长；偶见皮疹、氨基转移酶一过性升高。',
'对本品过敏者禁用；严重肝肾疾病、血液病（如白细胞减少、血小板减少）患者禁用；先天性长QT综合征或有QT间期延长家族史者禁用；孕妇（尤其妊娠早期）禁用。',
'避免与其他延长QT间期的药物合用，必要时监测心电图；服药后30分钟内呕吐者应补服全量，30～60分钟内呕吐者补服半量；重症疟疾不宜口服治疗，应先注射给药。',
'过量可致QT延长等心脏毒性及胃肠道反应，应对症支持治疗并监测心电图。',
'孕妇禁用（妊娠早期尤须避免），妊娠中晚期恶性疟可按国家疟疾防治规定选用其他方案。哺乳期妇女用药应权衡利弊。',
'儿童按年龄或体重减量，须在医师指导下使用。',
'老年人注意心电图改变。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010201', 406);

-- 407 克霉唑
INSERT INTO XYIndex (ID, GenericName) VALUES (407, '克霉唑');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (407, '克霉唑', 'kmz');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (407,
'化学药品说明书',
'乳膏：1%（10g）' || CHAR(13) || CHAR(10) || '阴道片：0.15g、0.5g' || CHAR(13) || CHAR(10) || '栓剂：0.15g',
'乳膏为白色乳膏；阴道片为白色片。',
'主要成分为克霉唑，为咪唑类广谱抗真菌药。',
'抑制真菌细胞膜麦角固醇合成，使细胞膜通透性改变而抑菌或杀菌；对皮肤癣菌、念珠菌、酵母菌等有效，对阴道毛滴虫亦有一定作用。',
'外用或阴道给药后全身吸收很少（阴道给药吸收约3%～10%），吸收部分在肝内代谢。',
'乳膏：体癣、股癣、手癣、足癣、花斑癣、头癣及念珠菌性甲沟炎和念珠菌性外阴阴道炎。阴道片或栓剂：念珠菌性外阴阴道病。',
'乳膏：外用，涂于洗净的患处，一日2～3次，症状消失后继续用药1～2周。阴道片：0.5g规格一次1片，单剂量放入阴道深处；0.15g规格一次1片，每晚1次，连用7日。',
'局部刺激、烧灼感、瘙痒、红斑；偶见过敏反应；阴道给药偶见局部烧灼感、下腹痛。',
'对本品过敏者禁用。',
'避免接触眼睛和其他黏膜（阴道制剂除外）；用药部位如有烧灼感、红肿等情况应停药；阴道给药期间避免性生活，经期停用，性伴侣宜同时检查治疗；与乳胶避孕用品同用可能损坏乳胶。',
'尚不明确。',
'孕妇（尤其妊娠前3个月）使用阴道制剂应在医师指导下进行。哺乳期妇女可在医师指导下使用。',
'儿童外用乳膏用法同成人；阴道制剂不适用于儿童。',
'老年人可按成人用法使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012101', 407);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012402', 407);
