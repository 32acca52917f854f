-- Western drugs, IDs 317 to 334: antineoplastics (antibiotics, plant alkaloids, platinum and others, hormonal, supportive and targeted drugs).
-- Each drug has one row in XYIndex, druginfo and XYDetail, and one or more rows in
-- CategoryLink (codes of the western tree).

-- 317 多柔比星
INSERT INTO XYIndex (ID, GenericName) VALUES (317, '多柔比星');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (317, '多柔比星', 'drbx');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (317,
'化学药品说明书',
'注射用盐酸多柔比星：10mg、50mg' || CHAR(13) || CHAR(10) || '盐酸多柔比星脂质体注射液：10ml:20mg',
'注射用粉末为橘红色疏松块状物或粉末；脂质体注射液为红色半透明混悬液。',
'主要成分为盐酸多柔比星（阿霉素），为蒽环类抗肿瘤抗生素。',
'嵌入DNA碱基对之间，抑制拓扑异构酶Ⅱ，阻止DNA复制和RNA转录，并产生自由基损伤细胞膜；为细胞周期非特异性药物，抗瘤谱广。',
'静脉注射后迅速分布于组织，不透过血脑屏障；在肝内代谢为多柔比星醇（有活性），主要经胆汁排泄，少量经尿排泄（使尿液呈红色）；终末消除半衰期约20～48小时。脂质体制剂循环时间明显延长。',
'急性白血病、恶性淋巴瘤、乳腺癌、肺癌、卵巢癌、软组织肉瘤、骨肉瘤、膀胱癌、甲状腺癌、胃癌、肝癌、神经母细胞瘤、肾母细胞瘤等；脂质体制剂用于卵巢癌、艾滋病相关卡波西肉瘤、多发性骨髓瘤。',
'静脉注射或静脉滴注（普通制剂）。单药一次50～60mg/m²，每3～4周1次；或一日20mg/m²，连用3日，停用2～3周后重复；联合用药一次40～60mg/m²，每3～4周1次。累积总量一般不超过450～550mg/m²（曾行纵隔放疗或合用其他心脏毒性药物者不超过400mg/m²）。膀胱灌注：一次30～50mg，每周1次，按疗程进行。',
'心脏毒性（急性心律失常；慢性剂量累积性心肌病、充血性心力衰竭）；骨髓抑制（白细胞减少为主）；脱发（几乎全部）；恶心、呕吐、口腔炎；药液外渗可致严重局部组织坏死；尿液呈红色；脂质体制剂可致手足综合征和输注反应；继发性白血病。',
'对本品或其他蒽环类过敏者禁用；严重骨髓抑制者禁用；严重心脏病、心力衰竭、近期心肌梗死、严重心律失常者禁用；已达蒽环类最大累积剂量者禁用；严重肝功能损害者禁用；孕妇及哺乳期妇女禁用。',
'用药前及用药期间监测心功能（超声心动图或放射性核素左室射血分数）、血常规、肝功能；严防外渗，一旦外渗应立即停止注射并局部处理（可使用右雷佐生）；肝功能不全者（胆红素升高）须减量；与曲妥珠单抗、紫杉醇等合用增加心脏毒性；育龄男女应避孕。',
'过量可致严重骨髓抑制、黏膜炎及急性心脏毒性，应对症支持治疗，必要时输血及使用造血生长因子。',
'有致畸和胚胎毒性，孕妇禁用（妊娠D类）。可分泌入乳汁，哺乳期妇女禁用。',
'儿童对心脏毒性更为敏感，累积剂量宜更低，并长期随访心功能；剂量按体表面积计算，须在专科医师指导下使用。',
'老年人（尤其70岁以上）心脏毒性和骨髓抑制风险增加，应减量并加强监测。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011503', 317);

-- 318 柔红霉素
INSERT INTO XYIndex (ID, GenericName) VALUES (318, '柔红霉素');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (318, '柔红霉素', 'rhms');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (318,
'化学药品说明书',
'注射用盐酸柔红霉素：20mg',
'本品为橘红色疏松块状物或粉末。',
'主要成分为盐酸柔红霉素（正定霉素），为蒽环类抗肿瘤抗生素。',
'嵌入DNA并抑制拓扑异构酶Ⅱ，抑制DNA和RNA合成，为细胞周期非特异性药物；主要用于急性白血病。',
'静脉注射后迅速分布于组织，不透过血脑屏障；在肝内代谢为有活性的柔红霉素醇，主要经胆汁排泄，部分经尿排泄（尿液呈红色）；消除半衰期约18.5小时（代谢物约27小时）。',
'急性粒细胞白血病及急性淋巴细胞白血病的诱导缓解治疗；亦用于慢性粒细胞白血病急变期、神经母细胞瘤等。',
'静脉注射或静脉滴注。急性白血病诱导治疗：一次30～45mg/m²，一日1次，连用3日（联合阿糖胞苷等），按疗程重复。累积总量一般不超过550mg/m²（曾行纵隔放疗者不超过400mg/m²）。',
'骨髓抑制（严重）；心脏毒性（急性心律失常及剂量累积性心肌病、心力衰竭）；恶心、呕吐、口腔炎、脱发；外渗可致严重局部坏死；尿液呈红色；肝功能异常。',
'对本品过敏者禁用；严重心脏病、心力衰竭者禁用；严重骨髓抑制（非白血病所致）者禁用；已达蒽环类最大累积剂量者禁用；孕妇及哺乳期妇女禁用。',
'用药前及用药期间监测心功能、血常规、肝肾功能；严防外渗；肝肾功能不全者减量；注意高尿酸血症，应水化并合用别嘌醇；育龄男女应避孕。',
'过量可致严重骨髓抑制及心脏毒性，应对症支持治疗。',
'有致畸作用，孕妇禁用（妊娠D类）。哺乳期妇女禁用。',
'儿童剂量按体表面积计算（2岁以下按体重计算），心脏毒性累积剂量阈值较低，须在专科医师指导下使用。',
'老年人心脏毒性风险增加，应减量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011503', 318);

-- 319 长春新碱
INSERT INTO XYIndex (ID, GenericName) VALUES (319, '长春新碱');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (319, '长春新碱', 'ccxj');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (319,
'化学药品说明书',
'注射用硫酸长春新碱：1mg',
'本品为白色或类白色疏松块状物或粉末。',
'主要成分为硫酸长春新碱，为长春花生物碱类抗肿瘤药。',
'与微管蛋白结合，抑制微管聚合和纺锤体形成，使细胞有丝分裂停止于中期，为M期特异性药物；骨髓抑制轻，神经毒性较突出。',
'静脉注射后迅速分布于组织，不易透过血脑屏障；在肝内经CYP3A4代谢，主要经胆汁排泄，终末消除半衰期约85小时。',
'急性白血病（尤其急性淋巴细胞白血病）、霍奇金淋巴瘤和非霍奇金淋巴瘤；亦用于乳腺癌、小细胞肺癌、支气管肺癌、软组织肉瘤、神经母细胞瘤、肾母细胞瘤等。',
'仅供静脉注射，严禁鞘内注射（可致死）。成人一次1～2mg（或1.4mg/m²），每周1次，单次最大剂量不超过2mg；联合化疗按方案执行，连用2周为一周期。',
'周围神经毒性（指趾麻木、腱反射消失、肌无力、神经痛、脑神经麻痹）为剂量限制性毒性；便秘、麻痹性肠梗阻；脱发；抗利尿激素分泌异常综合征；骨髓抑制轻；外渗可致局部坏死。',
'对本品过敏者禁用；严禁鞘内注射；脱髓鞘型腓骨肌萎缩症患者禁用；孕妇及哺乳期妇女禁用。',
'注射器须标明“仅供静脉注射，严禁鞘内注射”；严防外渗；用药期间注意神经系统症状和便秘，必要时给予缓泻剂；肝功能不全者减量；与CYP3A4强抑制剂（如伊曲康唑）合用可加重神经毒性；有神经肌肉疾病者慎用。',
'过量可致严重神经毒性、麻痹性肠梗阻、抽搐、抗利尿激素分泌异常综合征，应对症支持治疗，限制液体、预防惊厥及肠梗阻；误行鞘内注射须立即紧急处理。',
'有致畸作用，孕妇禁用（妊娠D类）。哺乳期妇女禁用。',
'儿童一次0.075mg/kg或按体表面积2mg/m²，每周1次，单次不超过2mg。',
'65岁以上老年人一次最大剂量1mg，神经毒性风险增加，应密切观察。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011504', 319);

-- 320 依托泊苷
INSERT INTO XYIndex (ID, GenericName) VALUES (320, '依托泊苷');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (320, '依托泊苷', 'ytpg');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (320,
'化学药品说明书',
'注射液：2ml:40mg、5ml:0.1g' || CHAR(13) || CHAR(10) || '软胶囊：50mg、100mg',
'注射液为无色至微黄色的澄明液体；软胶囊内容物为澄明油状液体。',
'主要成分为依托泊苷（足叶乙苷，VP-16），为鬼臼毒素半合成衍生物。',
'作用于DNA拓扑异构酶Ⅱ，形成药物-酶-DNA稳定复合物，阻碍DNA修复和复制，使DNA链断裂；为细胞周期特异性药物，主要作用于S期和G2期。',
'口服生物利用度约50%（个体差异大）；静脉给药后血浆蛋白结合率约94%，不易透过血脑屏障；消除半衰期约4～11小时，约45%经尿排泄（其中约2/3为原形）。',
'小细胞肺癌、恶性淋巴瘤、恶性生殖细胞瘤（睾丸癌）、白血病；对神经母细胞瘤、横纹肌肉瘤、卵巢癌、非小细胞肺癌、胃癌和食管癌等亦有一定疗效。',
'静脉滴注：用0.9%氯化钠注射液稀释至浓度不超过0.25mg/ml，滴注时间不少于30分钟。实体瘤一日60～100mg/m²，连用3～5日，每3～4周重复；白血病一日60～100mg/m²，连用5日，根据血常规间隔一定时间重复。口服：口服生物利用度约50%，口服剂量一般约为静脉剂量的2倍，如一日70～100mg/m²，连用5日，每3～4周重复；具体按所用方案执行。',
'骨髓抑制（白细胞、血小板减少）为剂量限制性毒性；恶心、呕吐、食欲减退、口腔炎；脱发；静脉滴注过快可致低血压、喉痉挛；过敏反应；继发性白血病。',
'骨髓抑制（白细胞、血小板明显低下）者禁用；心、肝、肾功能严重障碍者禁用；孕妇禁用；对本品过敏者禁用。',
'不宜静脉推注，滴注时间不少于30分钟；不可胸腔、腹腔或鞘内注射；用药期间定期检查血常规和肝肾功能；稀释后应立即使用，避免析出结晶；育龄男女应避孕。',
'过量可致严重骨髓抑制和黏膜炎，应对症支持治疗。',
'有致畸作用，孕妇禁用（妊娠D类）。哺乳期妇女用药期间应停止哺乳。',
'儿童静脉滴注一日100～150mg/m²，连用3～4日，须在专科医师指导下使用；含苯甲醇的制剂禁用于儿童肌内注射。',
'老年人骨髓抑制风险增加，应减量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011504', 320);

-- 321 紫杉醇
INSERT INTO XYIndex (ID, GenericName) VALUES (321, '紫杉醇');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (321, '紫杉醇', 'zsc');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (321,
'化学药品说明书',
'注射液：5ml:30mg、10ml:60mg、16.7ml:100mg' || CHAR(13) || CHAR(10) || '注射用紫杉醇（白蛋白结合型）：100mg' || CHAR(13) || CHAR(10) || '注射用紫杉醇脂质体：30mg',
'注射液为无色至淡黄色的澄明黏稠液体；白蛋白结合型为白色至黄色冻干块状物。',
'主要成分为紫杉醇，为紫杉烷类抗肿瘤药；普通注射液以聚氧乙烯蓖麻油和无水乙醇为溶剂。',
'促进微管蛋白聚合并抑制其解聚，使微管稳定，阻碍有丝分裂纺锤体功能，使细胞停滞于G2/M期。',
'静脉滴注后血浆蛋白结合率约89%～98%，广泛分布于组织；在肝内经CYP2C8和CYP3A4代谢，主要经胆汁排泄；终末消除半衰期约5～50小时（与剂量和滴注时间相关）。',
'卵巢癌、乳腺癌的一线和后续治疗；非小细胞肺癌；头颈部癌、食管癌、胃癌及艾滋病相关卡波西肉瘤等。',
'普通注射液：为预防过敏反应，用药前12小时和6小时各口服地塞米松20mg，用药前30～60分钟肌内注射苯海拉明50mg及静脉注射西咪替丁300mg或雷尼替丁50mg；一次135～175mg/m²，用0.9%氯化钠注射液或5%葡萄糖注射液稀释，使用非聚氯乙烯输液器及0.22μm滤器，静脉滴注3小时，每3周1次。白蛋白结合型：一次260mg/m²，静脉滴注30分钟，每3周1次，无需预处理。紫杉醇脂质体：一次135～175mg/m²，只能用5%葡萄糖注射液溶解和稀释，静脉滴注3小时，用药前30分钟静脉注射地塞米松5～10mg、肌内注射苯海拉明50mg、静脉注射西咪替丁300mg。',
'过敏反应（普通制剂，严重者呼吸困难、低血压、血管神经性水肿）；骨髓抑制（中性粒细胞减少为主）；周围神经病变（感觉异常）；关节痛、肌痛；脱发；心动过缓、传导阻滞；恶心、呕吐、腹泻、黏膜炎；氨基转移酶升高。',
'对紫杉醇或聚氧乙烯蓖麻油（普通制剂）或人血白蛋白（白蛋白结合型）过敏者禁用；中性粒细胞计数低于1.5×10⁹/L的实体瘤患者禁用；孕妇及哺乳期妇女禁用。',
'普通制剂必须进行预处理并在具备抢救条件下使用，滴注开始后前10分钟密切观察；不同紫杉醇制剂不可互换；定期检查血常规，注意周围神经病变；肝功能不全者减量；合用顺铂时应先用紫杉醇后用顺铂；注射液含乙醇。',
'过量可致严重骨髓抑制、周围神经毒性和黏膜炎，无特异解毒剂，应对症支持治疗。',
'有胚胎毒性，孕妇禁用（妊娠D类）。哺乳期妇女禁用。',
'儿童用药的安全性和有效性尚未确立。',
'老年人骨髓抑制和神经毒性风险增加，应加强监测。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011504', 321);

-- 322 顺铂
INSERT INTO XYIndex (ID, GenericName) VALUES (322, '顺铂');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (322, '顺铂', 'sb');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (322,
'化学药品说明书',
'注射液：2ml:10mg、6ml:30mg、20ml:20mg' || CHAR(13) || CHAR(10) || '注射用顺铂：10mg、20mg、30mg',
'本品为无色至微黄色澄明液体或黄色粉末。',
'主要成分为顺铂（顺式二氯二氨合铂），为铂类抗肿瘤药。',
'在细胞内水解后与DNA形成链内和链间交叉联结，破坏DNA结构和功能，抑制DNA复制；为细胞周期非特异性药物，抗瘤谱广。',
'静脉给药后迅速分布于全身，肝、肾、小肠浓度高，不易透过血脑屏障；血浆蛋白结合率高（90%以上，游离铂消除快）；主要经肾排泄，终末消除半衰期长达数日。',
'睾丸癌、卵巢癌、膀胱癌、头颈部鳞癌、非小细胞肺癌和小细胞肺癌、食管癌、胃癌、宫颈癌、骨肉瘤等实体瘤，常与其他药物联合或与放疗联合应用。',
'静脉滴注。单药一次50～100mg/m²，每3～4周1次；或一日15～20mg/m²，连用5日，每3～4周重复。用药前后须充分水化（用药前12小时及用药后24小时内输液2000～3000ml），保持尿量每日2000ml以上，必要时使用甘露醇或呋塞米利尿。胸腹腔内注射按方案执行。',
'肾毒性（剂量限制性，肾小管损伤、血肌酐升高）；严重恶心、呕吐（高致吐性）；耳毒性（耳鸣、高频听力丧失）；周围神经病变；骨髓抑制；低镁血症、低钾血症、低钙血症；过敏反应；继发性白血病。',
'对顺铂或其他铂类化合物过敏者禁用；肾功能不全者禁用；严重骨髓抑制者禁用；听力受损者禁用；孕妇及哺乳期妇女禁用；水痘、带状疱疹患者禁用。',
'用药前后充分水化利尿，监测肾功能、电解质、血常规及听力；给予强效止吐药预防；避免与氨基糖苷类等肾毒性、耳毒性药物合用；稀释时不可使用含铝针头或器具（铝可使其沉淀失活）；用药期间避孕。',
'过量可致严重肾衰竭、骨髓抑制、耳毒性及神经毒性，应积极水化、利尿，对症支持治疗，必要时血液透析（早期）。',
'有致畸和胚胎毒性，孕妇禁用（妊娠D类）。可分泌入乳汁，哺乳期妇女禁用。',
'儿童剂量按体表面积计算，耳毒性更为明显，须在专科医师指导下使用并监测听力。',
'老年人肾功能减退，毒性风险增加，应减量并加强监测。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011505', 322);

-- 323 卡铂
INSERT INTO XYIndex (ID, GenericName) VALUES (323, '卡铂');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (323, '卡铂', 'kb');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (323,
'化学药品说明书',
'注射液：10ml:50mg、10ml:100mg、15ml:150mg' || CHAR(13) || CHAR(10) || '注射用卡铂：50mg、100mg',
'本品为无色澄明液体或白色粉末。',
'主要成分为卡铂，为第二代铂类抗肿瘤药。',
'作用机制与顺铂相同，与DNA形成交叉联结；肾毒性、耳毒性、神经毒性及消化道反应较顺铂轻，骨髓抑制（尤其血小板减少）较明显。',
'静脉给药后血浆蛋白结合率低，消除半衰期约2～6小时，主要以原形经肾排泄，肾功能减退时清除降低，剂量与肾小球滤过率密切相关。',
'卵巢癌、小细胞肺癌、非小细胞肺癌、头颈部鳞癌、睾丸肿瘤、膀胱癌、宫颈癌等。',
'静脉滴注，用5%葡萄糖注射液稀释。一次按体表面积200～400mg/m²，或按Calvert公式计算（剂量mg＝目标AUC×[肾小球滤过率＋25]，常用目标AUC为5～7），每3～4周1次，滴注15～60分钟。',
'骨髓抑制（血小板减少为剂量限制性毒性，贫血、白细胞减少）；恶心、呕吐（较顺铂轻）；周围神经病变、耳毒性较轻；电解质紊乱；过敏反应（多次使用后风险增加）；脱发少见。',
'对卡铂或其他铂类化合物过敏者禁用；严重骨髓抑制者禁用；严重肾功能不全者禁用；出血性肿瘤患者禁用；孕妇及哺乳期妇女禁用。',
'用药前根据肾功能计算剂量；定期检查血常规、肾功能、电解质；不可使用含铝器具；注意多疗程后过敏反应；与其他骨髓抑制药、肾毒性药合用应谨慎；育龄男女应避孕。',
'过量可致严重骨髓抑制、肝肾功能损害，应对症支持治疗，必要时输血小板、使用造血生长因子。',
'有致畸作用，孕妇禁用（妊娠D类）。哺乳期妇女禁用。',
'儿童剂量按体表面积或肾小球滤过率计算，须在专科医师指导下使用。',
'老年人肾功能减退，应按肾功能计算剂量并加强监测。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011505', 323);

-- 324 奥沙利铂
INSERT INTO XYIndex (ID, GenericName) VALUES (324, '奥沙利铂');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (324, '奥沙利铂', 'aslb');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (324,
'化学药品说明书',
'注射用奥沙利铂：50mg、100mg' || CHAR(13) || CHAR(10) || '注射液：10ml:50mg、20ml:100mg',
'本品为白色或类白色冻干块状物或粉末，或无色澄明液体。',
'主要成分为奥沙利铂，为第三代铂类抗肿瘤药（二氨环己烷铂）。',
'与DNA形成链内和链间交叉联结，抑制DNA合成；与顺铂、卡铂无完全交叉耐药，与氟尿嘧啶有协同作用；肾毒性和骨髓抑制较轻，神经毒性为主要毒性。',
'静脉给药后铂迅速与血浆蛋白及红细胞结合，终末消除半衰期长；主要经肾排泄。',
'与氟尿嘧啶和亚叶酸钙联合用于转移性结直肠癌的一线治疗及Ⅲ期结肠癌原发肿瘤完全切除后的辅助治疗；亦用于胃癌、肝癌等。',
'静脉滴注，只能用5%葡萄糖注射液稀释（不可用氯化钠溶液），滴注2～6小时。一次85mg/m²，每2周1次，或一次130mg/m²，每3周1次，与氟尿嘧啶/亚叶酸钙联合应用。',
'周围神经毒性（急性：遇冷诱发的感觉异常、咽喉感觉障碍；慢性：累积性感觉神经病变、功能障碍）；恶心、呕吐、腹泻；骨髓抑制（中性粒细胞、血小板减少）；过敏反应；氨基转移酶升高；罕见间质性肺病、溶血性尿毒症综合征。',
'对奥沙利铂或其他铂类化合物过敏者禁用；第一疗程开始前已有骨髓抑制（中性粒细胞低于2×10⁹/L和/或血小板低于100×10⁹/L）者禁用；第一疗程开始前已有周围感觉神经病变伴功能障碍者禁用；严重肾功能不全（肌酐清除率低于30ml/min）者禁用；孕妇及哺乳期妇女禁用。',
'用药期间避免冷刺激（冷饮、接触冷物），以减轻急性神经毒性；每次用药前检查神经系统症状及血常规，根据毒性调整剂量；不可与氯化钠溶液或碱性药物（如氟尿嘧啶溶液）混合，应先于氟尿嘧啶给药；不可使用含铝器具；注意过敏反应。',
'过量可致严重神经毒性、骨髓抑制、腹泻，无特效解毒剂，应对症支持治疗。',
'有致畸作用，孕妇禁用。哺乳期妇女禁用。',
'儿童用药的安全性和有效性尚未确立。',
'老年人可按成人剂量使用，但应加强监测。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011505', 324);

-- 325 亚砷酸
INSERT INTO XYIndex (ID, GenericName) VALUES (325, '亚砷酸');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (325, '亚砷酸', 'yss');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (325,
'化学药品说明书（医疗用毒性药品）',
'亚砷酸注射液：5ml:5mg、10ml:10mg' || CHAR(13) || CHAR(10) || '注射用三氧化二砷：5mg、10mg',
'本品为无色澄明液体或白色粉末。',
'主要成分为三氧化二砷（亚砷酸）。',
'诱导急性早幼粒细胞白血病细胞分化和凋亡，降解PML-RARα融合蛋白；对全反式维A酸耐药或复发的患者亦有效。',
'静脉给药后迅速分布，在体内甲基化代谢，主要经肾排泄；长期用药可在皮肤、毛发、指甲中蓄积。',
'急性早幼粒细胞白血病（APL）的诱导缓解和巩固治疗，常与全反式维A酸联合应用；亦用于原发性肝癌晚期。',
'静脉滴注。成人一次10mg（或按体表面积7mg/m²），一日1次，以5%葡萄糖注射液或0.9%氯化钠注射液500ml稀释后滴注3～4小时，4周为一疗程，间歇1～2周，也可连续用药。',
'分化综合征（APL分化综合征：发热、呼吸困难、体重增加、肺部浸润、胸腔或心包积液，可致死）；QT间期延长及尖端扭转型室性心动过速；白细胞增多；肝功能损害；皮肤干燥、色素沉着；恶心、呕吐、腹泻；周围神经病变；水肿。',
'对本品过敏者禁用；长期接触砷或有砷中毒者禁用；严重肝、肾功能损害者禁用；孕妇及哺乳期妇女禁用。',
'用药前及用药期间监测心电图（QT间期）、血电解质（维持血钾、血镁正常）、血常规、肝肾功能；避免与延长QT间期的药物合用；出现分化综合征表现应立即给予地塞米松并考虑暂停用药；使用过程中如出现严重毒性应停药。亚砷酸注射液属医疗用毒性药品（西药毒性药品中除亚砷酸注射液和A型肉毒毒素制剂外仅指原料药），须按国家医疗用毒性药品管理规定专人、专柜加锁保管，专用账册登记，凭医师处方使用；注射用三氧化二砷的管理要求以当地药品监督管理部门规定和产品标签为准。剂量安全范围窄，应严格掌握用量。',
'过量可致砷中毒（惊厥、肌无力、意识障碍、心律失常），应立即停药，给予二巯丙磺钠等螯合剂并对症支持治疗。',
'有胚胎毒性和致畸性，孕妇禁用。可分泌入乳汁，哺乳期妇女禁用。',
'儿童一次0.16mg/kg，一日1次，用法同成人，须在专科医师指导下使用。',
'老年人应密切监测心电图和肝肾功能。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011505', 325);

-- 326 他莫昔芬
INSERT INTO XYIndex (ID, GenericName) VALUES (326, '他莫昔芬');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (326, '他莫昔芬', 'tmxf');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (326,
'化学药品说明书',
'枸橼酸他莫昔芬片：10mg（按他莫昔芬计）',
'本品为白色片或薄膜衣片。',
'主要成分为枸橼酸他莫昔芬，为选择性雌激素受体调节剂。',
'在乳腺组织中竞争性结合雌激素受体，阻断雌激素的促肿瘤生长作用；在子宫内膜和骨骼中有部分雌激素样作用。',
'口服吸收良好，4～7小时达血药峰浓度；经CYP3A4和CYP2D6代谢为活性更强的4-羟基他莫昔芬和恩多昔芬；消除半衰期约5～7日，4周左右达稳态，主要经粪便排泄。',
'激素受体阳性的乳腺癌：绝经前和绝经后晚期乳腺癌的治疗及早期乳腺癌术后辅助治疗；高危女性乳腺癌的预防；亦用于卵巢癌、子宫内膜癌等。',
'口服。一次10mg，一日2次，或一次20mg，一日1次；辅助治疗一般连续服用5年（部分患者可延长至10年）。',
'潮热、阴道分泌物增多或阴道出血、月经紊乱；恶心；子宫内膜增生、息肉及子宫内膜癌风险增加；静脉血栓栓塞（深静脉血栓、肺栓塞）；视网膜病变、白内障；肝功能异常、脂肪肝；骨痛或肿瘤疼痛一过性加重（治疗初期）。',
'对本品过敏者禁用；有眼底疾病者禁用；孕妇及哺乳期妇女禁用；有深静脉血栓、肺栓塞病史或正在抗凝治疗者（用于预防时）禁用。',
'用药期间定期妇科检查，出现异常阴道出血应及时检查子宫内膜；定期检查血常规、肝功能、血脂及眼科检查；注意血栓栓塞征象；绝经前妇女应采取非激素避孕措施；避免与强CYP2D6抑制剂（如帕罗西汀、氟西汀）合用。',
'过量可致震颤、反射亢进、步态不稳、头晕、QT间期延长，应对症支持治疗。',
'可致胎儿损害，孕妇禁用（妊娠D类）。哺乳期妇女禁用。',
'儿童用药的安全性和有效性尚未确立。',
'老年人可按成人剂量使用，注意血栓风险。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011506', 326);

-- 327 来曲唑
INSERT INTO XYIndex (ID, GenericName) VALUES (327, '来曲唑');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (327, '来曲唑', 'lqz');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (327,
'化学药品说明书',
'片剂：2.5mg',
'本品为薄膜衣片，除去包衣后显白色或类白色。',
'主要成分为来曲唑，为第三代非甾体芳香化酶抑制剂。',
'选择性竞争性抑制芳香化酶，阻断雄激素向雌激素转化，显著降低绝经后妇女体内雌激素水平，从而抑制激素依赖性乳腺癌生长；对肾上腺皮质激素合成无明显影响。',
'口服吸收迅速完全，生物利用度约99.9%；消除半衰期约2日，约2～6周达稳态；在肝内经CYP3A4和CYP2A6代谢，主要经肾排泄。',
'绝经后激素受体阳性早期乳腺癌的辅助治疗（包括他莫昔芬辅助治疗5年后的延长辅助治疗）；绝经后激素受体阳性或未知的晚期乳腺癌的一线治疗；抗雌激素治疗后病情进展的绝经后晚期乳腺癌。',
'口服。一次2.5mg，一日1次，可与或不与食物同服；辅助治疗一般持续5年或至肿瘤复发。',
'潮热、关节痛、肌痛、疲乏、头痛、头晕、多汗、恶心；骨质疏松及骨折风险增加；高胆固醇血症；外周水肿；偶见血栓栓塞、心血管事件。',
'对本品过敏者禁用；绝经前妇女禁用；孕妇及哺乳期妇女禁用。',
'治疗前确认绝经状态；用药期间定期监测骨密度，必要时补充钙和维生素D或加用双膦酸盐；监测血脂；严重肝功能损害者慎用；可能引起疲乏、头晕，驾驶时应谨慎。',
'过量经验有限，应对症支持治疗。',
'孕妇及哺乳期妇女禁用（妊娠X类）。',
'儿童禁用。',
'老年人无需调整剂量，注意骨质疏松。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011506', 327);

-- 328 昂丹司琼
INSERT INTO XYIndex (ID, GenericName) VALUES (328, '昂丹司琼');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (328, '昂丹司琼', 'adsq');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (328,
'化学药品说明书',
'盐酸昂丹司琼片：4mg、8mg' || CHAR(13) || CHAR(10) || '口腔崩解片：4mg、8mg' || CHAR(13) || CHAR(10) || '注射液：2ml:4mg、4ml:8mg',
'片剂为白色或类白色片或薄膜衣片；注射液为无色澄明液体。',
'主要成分为盐酸昂丹司琼，为高选择性5-HT3受体拮抗剂。',
'选择性阻断外周迷走神经末梢和中枢催吐化学感受区的5-HT3受体，抑制化疗、放疗及手术引起的恶心、呕吐；无锥体外系反应。',
'口服生物利用度约60%，1.5小时达血药峰浓度；消除半衰期约3～5小时，在肝内经多种CYP酶代谢，主要经肾排泄。',
'细胞毒性药物化疗和放疗引起的恶心、呕吐的预防和治疗；预防和治疗手术后的恶心、呕吐。',
'高度催吐化疗：化疗前缓慢静脉注射8mg（或化疗前1～2小时口服8～16mg），以后每12小时口服8mg，连用不超过5日；或按方案与地塞米松等合用。中度催吐化疗及放疗：化疗前1～2小时口服8mg，12小时后再服8mg，以后一次8mg，一日2次，连服1～2日。术后恶心呕吐：麻醉诱导时静脉注射4mg，或术前1小时口服8mg。单次静脉剂量不超过16mg。',
'头痛最常见；便秘、腹泻；头部和上腹部温热感；短暂的氨基转移酶升高；偶见QT间期延长、心律失常、运动障碍、过敏反应、5-羟色胺综合征（与其他5-羟色胺能药合用时）。',
'对本品过敏者禁用；先天性长QT综合征患者禁用；禁止与阿扑吗啡合用。',
'存在QT间期延长危险因素（电解质紊乱、心力衰竭、缓慢性心律失常、合用延长QT间期药物）者慎用并监测心电图；用于腹部手术后可能掩盖肠梗阻症状；中、重度肝功能损害者一日剂量不超过8mg。',
'过量可致视觉障碍、严重便秘、低血压及血管迷走性反应伴短暂二度房室传导阻滞，应对症支持治疗。',
'妊娠早期使用可能轻度增加胎儿唇腭裂风险，孕妇用药应权衡利弊（妊娠B类）。可分泌入乳汁，哺乳期妇女用药期间不宜哺乳。',
'6个月以上儿童化疗所致恶心呕吐：化疗前静脉注射5mg/m²或0.15mg/kg（单次不超过8mg），12小时后口服4mg，以后一次4mg，一日2次，连用不超过5日。',
'老年人可按成人剂量使用，75岁以上静脉单次剂量不超过8mg。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011507', 328);

-- 329 亚叶酸钙
INSERT INTO XYIndex (ID, GenericName) VALUES (329, '亚叶酸钙');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (329, '亚叶酸钙', 'yysg');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (329,
'化学药品说明书',
'注射液：10ml:100mg' || CHAR(13) || CHAR(10) || '注射用亚叶酸钙：3mg、5mg、25mg、50mg、100mg、300mg（按亚叶酸计）' || CHAR(13) || CHAR(10) || '片剂：5mg、15mg、25mg',
'注射液为淡黄色澄明液体；注射用粉末为类白色至微黄色疏松块状物或粉末；片剂为类白色至淡黄色片。',
'主要成分为亚叶酸钙（甲酰四氢叶酸钙），为四氢叶酸的甲酰衍生物。',
'进入体内后转变为四氢叶酸，不需二氢叶酸还原酶即可参与一碳单位转移，从而对抗甲氨蝶呤等叶酸拮抗剂的毒性（解救）；与氟尿嘧啶合用可稳定胸苷酸合成酶-氟尿嘧啶复合物，增强其抗肿瘤作用。',
'口服吸收迅速，肌内注射或静脉注射后迅速转化为5-甲基四氢叶酸；主要经肾排泄，部分经粪便排泄。',
'大剂量甲氨蝶呤治疗后的解救（“甲氨蝶呤-亚叶酸钙解救疗法”）及叶酸拮抗剂过量的解毒；与氟尿嘧啶合用治疗结直肠癌、胃癌等；叶酸缺乏所致的巨幼细胞贫血（不宜首选）。',
'甲氨蝶呤解救：一般于大剂量甲氨蝶呤给药后24～48小时开始，一次9～15mg/m²（或按甲氨蝶呤血药浓度调整），肌内注射、静脉注射或口服，每6小时1次，共用12次或直至甲氨蝶呤血药浓度降至安全水平。与氟尿嘧啶联合：一次200mg/m²（或按方案400mg/m²），静脉滴注，先于氟尿嘧啶给药。巨幼细胞贫血：肌内注射一日1mg，或口服一日15mg。',
'偶见皮疹、荨麻疹、哮喘等过敏反应，罕见发热；与氟尿嘧啶合用时可加重后者的毒性（腹泻、口腔炎、骨髓抑制）。',
'恶性贫血或维生素B12缺乏所致的巨幼细胞贫血患者禁用（可掩盖神经损害进展）；对本品过敏者禁用。',
'不宜与甲氨蝶呤同时使用，以免影响后者抗叶酸作用，一般在甲氨蝶呤用药后24～48小时开始；不可鞘内注射；静脉注射速度每分钟不超过160mg（因含钙）；用于甲氨蝶呤解救时须监测血药浓度、肾功能并水化碱化尿液；大剂量可降低苯巴比妥、苯妥英等抗癫痫药的疗效。',
'尚不明确。本品毒性低，过量可能削弱叶酸拮抗剂的化疗作用。',
'孕妇及哺乳期妇女用药应权衡利弊（妊娠C类）。',
'儿童剂量按体表面积计算，用法同成人；含苯甲醇的制剂禁用于儿童肌内注射。',
'老年人可按成人剂量使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011507', 329);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011101', 329);

-- 330 美司钠
INSERT INTO XYIndex (ID, GenericName) VALUES (330, '美司钠');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (330, '美司钠', 'msn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (330,
'化学药品说明书',
'注射液：2ml:0.2g、4ml:0.4g',
'本品为无色澄明液体。',
'主要成分为美司钠（巯乙磺酸钠），为含巯基的尿路保护剂。',
'在血液中迅速氧化为无活性的二硫化物，经肾小球滤过后在肾小管中还原为游离巯基化合物，与尿液中环磷酰胺、异环磷酰胺的毒性代谢物丙烯醛结合形成无毒化合物，防止出血性膀胱炎；不影响抗肿瘤疗效。',
'静脉注射后迅速氧化，血浆消除半衰期约0.4小时（二硫化物约1.2小时），主要经肾排泄，作用时间较短，故需多次给药。',
'预防环磷酰胺、异环磷酰胺、曲磷胺等氧氮磷环类药物引起的泌尿道毒性（出血性膀胱炎）。',
'静脉注射或静脉滴注。常用量为异环磷酰胺或环磷酰胺剂量的20%，于给予抗肿瘤药的同时（0小时）及其后4小时、8小时各给药1次，共3次；持续静脉滴注抗肿瘤药时，美司钠剂量可增至抗肿瘤药的100%～120%。',
'偶见恶心、呕吐、腹泻、头痛、疲乏、皮疹；罕见过敏反应（皮肤黏膜反应、低血压、心动过速）；大剂量可致胃肠道不适。',
'对本品或其他含巯基化合物过敏者禁用。',
'本品仅保护泌尿道，对其他器官毒性无保护作用；使用期间仍须充分水化；自身免疫性疾病患者发生过敏反应的风险较高；可使尿酮体检测呈假阳性。',
'尚无特异解毒剂，过量应对症处理。',
'孕妇及哺乳期妇女用药应权衡利弊（妊娠B类）。',
'儿童用法同成人，按所用抗肿瘤药剂量计算，可缩短给药间隔或增加给药次数。',
'老年人可按成人剂量使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011507', 330);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011806', 330);

-- 331 伊马替尼
INSERT INTO XYIndex (ID, GenericName) VALUES (331, '伊马替尼');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (331, '伊马替尼', 'ymtn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (331,
'化学药品说明书',
'甲磺酸伊马替尼片：0.1g、0.4g（按伊马替尼计）' || CHAR(13) || CHAR(10) || '胶囊：0.1g',
'本品为薄膜衣片，或硬胶囊。',
'主要成分为甲磺酸伊马替尼，为酪氨酸激酶抑制剂。',
'选择性抑制BCR-ABL酪氨酸激酶，抑制费城染色体阳性白血病细胞增殖并诱导凋亡；亦抑制c-KIT和血小板衍生生长因子受体（PDGFR）酪氨酸激酶，用于胃肠间质瘤等。',
'口服吸收良好，生物利用度约98%，2～4小时达血药峰浓度；血浆蛋白结合率约95%，消除半衰期约18小时（活性代谢物约40小时）；主要经CYP3A4代谢，经粪便排泄。',
'费城染色体阳性的慢性髓性白血病（慢性期、加速期、急变期）；费城染色体阳性的急性淋巴细胞白血病；c-KIT阳性的不能切除或转移性胃肠间质瘤及其术后辅助治疗。',
'口服，餐中服用并饮一大杯水。慢性髓性白血病慢性期：一次400mg，一日1次；加速期或急变期：一次600mg，一日1次。费城染色体阳性急性淋巴细胞白血病：一次600mg，一日1次。胃肠间质瘤：一次400mg，一日1次。剂量根据疗效和耐受性调整，治疗应持续至疾病进展或不能耐受。',
'水肿（眶周、下肢，可致胸腔积液、腹水）、体重增加；恶心、呕吐、腹泻、消化不良；肌肉痉挛、肌痛、关节痛；皮疹；骨髓抑制（中性粒细胞、血小板减少，贫血）；肝毒性；疲乏；偶见心力衰竭、出血（胃肠道、肿瘤内）。',
'对伊马替尼或其任何成分过敏者禁用。',
'定期检查血常规（开始1个月每周1次）、肝功能和体重；注意液体潴留；与CYP3A4强抑制剂或诱导剂合用应调整剂量，避免葡萄柚汁；合用华法林者宜改用低分子量肝素；育龄妇女应避孕；心脏病患者注意心功能。',
'过量可致恶心、呕吐、腹泻、水肿、肌肉痉挛及骨髓抑制，应对症支持治疗。',
'动物试验有致畸作用，孕妇不宜使用（妊娠D类）。可分泌入乳汁，哺乳期妇女用药期间及停药后至少15日内不宜哺乳。',
'儿童慢性髓性白血病按体表面积一日340mg/m²（一日总量不超过600mg），须监测生长发育。',
'老年人可按成人剂量使用，注意水肿。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011508', 331);

-- 332 吉非替尼
INSERT INTO XYIndex (ID, GenericName) VALUES (332, '吉非替尼');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (332, '吉非替尼', 'jftn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (332,
'化学药品说明书',
'片剂：0.25g',
'本品为薄膜衣片。',
'主要成分为吉非替尼，为表皮生长因子受体酪氨酸激酶抑制剂（EGFR-TKI）。',
'选择性抑制表皮生长因子受体（EGFR）酪氨酸激酶的自身磷酸化，阻断下游信号传导，抑制肿瘤细胞增殖；对EGFR敏感突变（外显子19缺失、外显子21 L858R突变）的非小细胞肺癌疗效显著。',
'口服吸收较慢，3～7小时达血药峰浓度，生物利用度约60%；消除半衰期约41小时；主要经CYP3A4代谢，经粪便排泄。',
'表皮生长因子受体（EGFR）基因具有敏感突变的局部晚期或转移性非小细胞肺癌的一线治疗；既往接受过化疗的局部晚期或转移性非小细胞肺癌。',
'口服。一次250mg，一日1次，空腹或与食物同服；吞咽困难者可将药片分散于半杯饮用水中（非碳酸饮料）饮下。治疗持续至疾病进展或出现不能耐受的毒性。',
'腹泻、皮疹（痤疮样）、皮肤干燥、瘙痒、甲沟炎最常见；恶心、食欲减退、口腔炎；氨基转移酶升高；结膜炎、眼睑炎；间质性肺病（少见但可致死）。',
'对本品过敏者禁用。',
'用药前须检测EGFR突变状态；用药期间定期检查肝功能；出现急性呼吸困难、咳嗽、发热等应立即停药评估间质性肺病；出现严重腹泻或皮肤反应应暂停用药；避免与CYP3A4强诱导剂合用；升高胃pH值的药物可降低吸收；合用华法林者监测INR。',
'过量可致腹泻和皮疹加重，应对症支持治疗。',
'孕妇用药可能对胎儿有害，育龄妇女治疗期间应避孕（妊娠D类）。哺乳期妇女用药期间应停止哺乳。',
'儿童用药的安全性和有效性尚未确立，不推荐使用。',
'老年人无需调整剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011508', 332);

-- 333 利妥昔单抗
INSERT INTO XYIndex (ID, GenericName) VALUES (333, '利妥昔单抗');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (333, '利妥昔单抗', 'ltxdk');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (333,
'生物制品说明书',
'注射液：10ml:100mg、50ml:500mg',
'本品为澄明至乳光、无色至淡黄色液体。',
'主要成分为利妥昔单抗，为人鼠嵌合型抗CD20单克隆抗体。',
'与B淋巴细胞表面的CD20抗原特异性结合，通过补体依赖的细胞毒作用、抗体依赖细胞介导的细胞毒作用及诱导凋亡等机制清除B细胞。',
'静脉滴注后血清浓度随剂量增加，消除半衰期约22日（个体差异大，与肿瘤负荷相关）；B细胞清除可持续6～9个月。',
'复发或耐药的滤泡性中央型淋巴瘤；先前未经治疗的CD20阳性Ⅲ～Ⅳ期滤泡性非霍奇金淋巴瘤（与化疗联合）及维持治疗；CD20阳性弥漫大B细胞性非霍奇金淋巴瘤（与CHOP方案联合）；慢性淋巴细胞白血病。',
'静脉滴注，每次滴注前30～60分钟给予对乙酰氨基酚和抗组胺药预处理，必要时加用糖皮质激素。一次375mg/m²，与化疗联合时于每个化疗周期第1日给药；单药治疗每周1次，共4次。首次滴注起始速度每小时50mg，无反应者每30分钟增加50mg，最大每小时400mg；以后滴注起始速度可为每小时100mg。',
'输注相关反应（发热、寒战、皮疹、支气管痉挛、低血压，多见于首次输注）；感染（包括乙型肝炎病毒再激活、进行性多灶性白质脑病）；中性粒细胞减少、低丙种球蛋白血症；肿瘤溶解综合征；严重皮肤黏膜反应；心律失常。',
'对利妥昔单抗或鼠源蛋白过敏者禁用；严重活动性感染者禁用；严重免疫功能低下者禁用；严重心力衰竭（用于非肿瘤适应症时）者禁用。',
'用药前须筛查乙型肝炎病毒（HBsAg和抗-HBc），阳性者应预防性抗病毒治疗并监测；须在具备复苏设备的条件下给药，密切监测输注反应；心脏病史者监测心电图；肿瘤负荷大者注意肿瘤溶解综合征；用药期间及停药后一段时间内避免接种活疫苗；育龄妇女用药期间及停药后12个月内应避孕。',
'过量经验有限，应停止滴注并对症支持治疗，监测血细胞计数。',
'可透过胎盘导致新生儿B细胞减少，孕妇除非利大于弊否则不应使用（妊娠C类）。哺乳期妇女用药期间及停药后一段时间内不宜哺乳。',
'儿童用药的安全性和有效性尚未完全确立，应在专科医师指导下使用。',
'老年人可按成人剂量使用，注意心脏和感染风险。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011508', 333);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0114', 333);

-- 334 曲妥珠单抗
INSERT INTO XYIndex (ID, GenericName) VALUES (334, '曲妥珠单抗');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (334, '曲妥珠单抗', 'qtzdk');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (334,
'生物制品说明书',
'注射用曲妥珠单抗：150mg、440mg',
'本品为白色至淡黄色冻干块状物或粉末。',
'主要成分为曲妥珠单抗，为重组人源化抗HER2单克隆抗体。',
'与人表皮生长因子受体2（HER2）胞外区结合，抑制HER2过度表达的肿瘤细胞增殖，并介导抗体依赖细胞介导的细胞毒作用。',
'静脉给药后呈非线性药代动力学，消除半衰期约28～38日，约20周达稳态。',
'HER2阳性的早期乳腺癌（术后辅助及新辅助治疗）；HER2阳性的转移性乳腺癌；HER2阳性的转移性胃癌（与化疗联合）。',
'静脉滴注。每周方案：首次负荷剂量4mg/kg，滴注90分钟，以后每周2mg/kg。每3周方案：首次负荷剂量8mg/kg，以后每3周6mg/kg，首次耐受良好者后续可滴注30分钟。早期乳腺癌疗程一般为1年。',
'心脏毒性（左心室功能不全、充血性心力衰竭，与蒽环类合用风险增加）；输注相关反应（发热、寒战，多见于首次）；肺毒性（间质性肺炎、呼吸困难）；腹泻、恶心、乏力、皮疹；中性粒细胞减少（与化疗合用时）。',
'对曲妥珠单抗或其辅料过敏者禁用；严重静息性呼吸困难（由晚期恶性肿瘤并发症引起或需要辅助氧疗）者禁用。',
'用药前须确认HER2阳性；用药前及用药期间每3个月监测左心室射血分数，射血分数明显下降时应暂停或停药；避免与蒽环类同时使用；首次输注须密切观察；本品与恩美曲妥珠单抗为不同药物，不可替换；育龄妇女用药期间及停药后7个月内应避孕。',
'过量经验有限，应对症支持治疗并监测心功能。',
'妊娠期使用可致羊水过少，孕妇应避免使用（妊娠D类）。哺乳期妇女用药期间及停药后7个月内不宜哺乳。',
'18岁以下患者的安全性和有效性尚未确立。',
'老年人心脏毒性风险增加，应加强监测。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011508', 334);
