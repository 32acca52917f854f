-- Western drugs, IDs 335 to 360: vitamins, minerals and nutrition, water, electrolyte and acid-base regulators, and antidotes.
-- Each drug has one row in XYIndex, druginfo and XYDetail, and one or more rows in
-- CategoryLink (codes of the western tree).

-- 335 维生素B2
INSERT INTO XYIndex (ID, GenericName) VALUES (335, '维生素B2');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (335, '维生素B2', 'wssb2');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (335,
'化学药品说明书',
'片剂：5mg、10mg' || CHAR(13) || CHAR(10) || '注射液：2ml:5mg、2ml:10mg',
'片剂为黄色至橙黄色片；注射液为橙黄色澄明液体。',
'主要成分为维生素B2（核黄素）。',
'维生素B2转化为黄素单核苷酸（FMN）和黄素腺嘌呤二核苷酸（FAD），作为黄素酶的辅酶参与体内生物氧化与能量代谢，维持皮肤、黏膜和视觉的正常功能。',
'口服后主要在十二指肠吸收，吸收有限（饱和性）；在肝内转化为辅酶形式，消除半衰期约66～84分钟，超过需要量部分以原形经肾排泄，使尿液呈黄色。',
'预防和治疗维生素B2缺乏症，如口角炎、唇干裂、舌炎、阴囊炎、结膜炎、脂溢性皮炎等。',
'口服：成人一次5～10mg，一日3次，餐后服用。皮下或肌内注射：一次5～10mg，一日1次，连用数周至症状消失。',
'在正常肾功能状况下几乎不产生毒性；大量服用时尿液呈黄色。',
'对本品过敏者禁用。',
'餐后服用吸收较完全；服用后尿液呈黄色，可干扰尿胆原测定；不宜与甲氧氯普胺合用（后者加快胃肠排空而减少吸收）。',
'尚不明确。本品安全范围大，过量时尿液呈黄色。',
'孕妇及哺乳期妇女按推荐剂量使用是安全的。',
'儿童用量应按年龄减量，在医师指导下使用。',
'老年人可按成人剂量使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011601', 335);

-- 336 烟酰胺
INSERT INTO XYIndex (ID, GenericName) VALUES (336, '烟酰胺');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (336, '烟酰胺', 'yxa');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (336,
'化学药品说明书',
'片剂：50mg、100mg' || CHAR(13) || CHAR(10) || '注射液：1ml:50mg、1ml:100mg',
'片剂为白色片；注射液为无色澄明液体。',
'主要成分为烟酰胺（维生素PP）。',
'烟酰胺为辅酶Ⅰ（NAD）和辅酶Ⅱ（NADP）的组成部分，参与体内生物氧化还原反应，维持皮肤、消化道和神经系统的正常功能；与烟酸不同，无扩张血管和降血脂作用。',
'口服吸收迅速，广泛分布于全身组织；在肝内代谢，经肾排泄，过量部分以原形排出。',
'预防和治疗烟酸缺乏症（糙皮病）；亦可用于心脏传导阻滞（辅助）。',
'口服：成人一次50～200mg，一日3次。静脉滴注：一次300～400mg，一日1次，加入10%葡萄糖注射液250ml中滴注，30日为一疗程（用于心脏传导阻滞）。肌内注射：一次50～100mg，一日1～3次。',
'个别患者可见头晕、恶心、上腹不适、食欲减退，可自行消失；大剂量可致肝功能异常；肌内注射可致局部疼痛。',
'对本品过敏者禁用。',
'肝病、消化性溃疡、痛风、高尿酸血症、糖尿病患者慎用；大剂量长期使用应监测肝功能。',
'大剂量可致肝功能损害，应停药并对症处理。',
'孕妇及哺乳期妇女按推荐剂量使用是安全的，大剂量应在医师指导下使用。',
'儿童口服一次25～50mg，一日2～3次。',
'老年人可按成人剂量使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011601', 336);

-- 337 维生素AD
INSERT INTO XYIndex (ID, GenericName) VALUES (337, '维生素AD');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (337, '维生素AD', 'wssad');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (337,
'化学药品说明书',
'软胶囊：每粒含维生素A 1500单位、维生素D 500单位；维生素A 2000单位、维生素D 700单位' || CHAR(13) || CHAR(10) || '滴剂：每粒含维生素A 1500单位、维生素D 500单位',
'本品为软胶囊，内容物为黄色至橙红色的澄清油状液体。',
'本品为复方制剂，主要成分为维生素A和维生素D3（或维生素D2）。',
'维生素A维持上皮组织正常功能、参与视紫红质合成、促进生长发育和免疫功能；维生素D促进肠道对钙、磷的吸收，促进骨骼钙化，调节钙磷代谢。',
'两种成分均为脂溶性，在小肠吸收需胆盐参与；维生素A储存于肝脏，维生素D在肝、肾中羟化为活性形式；代谢物主要经胆汁排泄。',
'预防和治疗维生素A及维生素D缺乏症，如佝偻病、夜盲症及小儿手足抽搐症。',
'口服。预防用量：1岁以下婴儿一日1粒（维生素A 1500单位、维生素D 500单位），1岁以上儿童一日1粒（维生素A 2000单位、维生素D 700单位）。治疗用量须在医师指导下确定。滴剂可直接滴入口中或剪开胶囊将内容物滴入口中。',
'推荐剂量下很少发生不良反应；长期过量服用可致维生素A中毒（食欲减退、皮肤瘙痒、毛发干枯、脱发、颅内压增高、肝肿大）或维生素D中毒（高钙血症、高尿钙、软组织钙化、肾损害）。',
'对本品过敏者禁用；慢性肾功能衰竭、高钙血症、高磷血症伴肾性佝偻病者禁用；维生素A过多症、维生素D增多症者禁用。',
'严格按推荐剂量服用，不可超量；不宜与其他含维生素A、D的制剂同时大量服用；心血管疾病患者慎用；避免儿童长期大量服用。',
'过量可致维生素A中毒和维生素D中毒，应立即停药，低钙饮食、补液并对症处理。',
'孕妇及哺乳期妇女应按推荐剂量使用，孕妇维生素A摄入过量有致畸风险，应避免大剂量。',
'婴幼儿应严格按推荐剂量使用，避免过量中毒。',
'老年人可按推荐剂量使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011601', 337);

-- 338 葡萄糖酸钙
INSERT INTO XYIndex (ID, GenericName) VALUES (338, '葡萄糖酸钙');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (338, '葡萄糖酸钙', 'pttsg');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (338,
'化学药品说明书',
'注射液：10ml:1g' || CHAR(13) || CHAR(10) || '片剂：0.1g、0.5g' || CHAR(13) || CHAR(10) || '口服溶液：10ml:1g',
'注射液为无色澄明液体；片剂为白色片。',
'主要成分为葡萄糖酸钙，每1g含钙元素约89mg。',
'钙离子参与维持神经肌肉的正常兴奋性、心肌收缩、凝血过程和骨骼形成；能降低毛细血管通透性，减少渗出，有抗过敏作用；可对抗镁离子和钾离子的心脏毒性。',
'口服吸收约30%，需维生素D参与；静脉注射后立即起效，维持时间短；主要经粪便排泄，部分经肾排泄。',
'血钙降低引起的手足抽搐及肠绞痛、输尿管绞痛（辅助）；维生素D缺乏症等钙缺乏；过敏性疾病（辅助）；镁中毒、氟中毒的解救；高钾血症时对抗其心脏毒性；心脏复苏时应用（如高钾血症、低钙血症或钙通道阻滞剂中毒所致）。',
'静脉注射：用10%葡萄糖注射液稀释后缓慢注射，每分钟不超过5ml（0.5g）。成人低钙血症一次1g，需要时可重复；高镁血症一次1～2g；氟中毒解救一次1g，1小时后重复，如有抽搐可注射3g。口服：一次0.5～2g，一日3次。',
'静脉注射可有全身发热感，注射过快可致心律失常甚至心搏骤停、恶心、呕吐；药液外渗可致局部组织坏死、钙化；口服可致便秘；长期大量使用可致高钙血症。',
'应用强心苷期间或停药后7日内禁止静脉注射；高钙血症、高钙尿症、含钙肾结石或有肾结石病史者禁用；对本品过敏者禁用。',
'静脉注射须缓慢，严防外渗，不宜皮下或肌内注射；不宜与洋地黄类同时使用；肾功能不全、心脏病患者慎用；与噻嗪类利尿药合用易致高钙血症；口服时与四环素类、喹诺酮类、铁剂间隔服用；不可与含碳酸盐、磷酸盐的溶液混合（产生沉淀）。与头孢曲松：新生儿（≤28日）如需要（或预期需要）静脉补钙则禁用头孢曲松，即使经不同输液管路或间隔给药也可能在肺、肾形成致死性头孢曲松钙沉淀；其他年龄患者两者不得混合或经同一管路同时输注，序贯输注之间须充分冲洗管路。',
'过量可致高钙血症（食欲减退、恶心、呕吐、便秘、多尿、乏力、心律失常），应停药、补液、使用利尿剂，严重者血液透析。',
'孕妇及哺乳期妇女可在医师指导下使用。',
'儿童低钙血症按体重25mg/kg（含钙6.8mg/kg）缓慢静脉注射；因刺激性较大，本品一般情况下不用于小儿，必须使用时应特别注意注射速度并防止外渗。',
'老年人可按成人剂量使用，注意心脏和肾功能。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011602', 338);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011806', 338);

-- 339 复方氨基酸（18AA）
INSERT INTO XYIndex (ID, GenericName) VALUES (339, '复方氨基酸（18AA）');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (339, '复方氨基酸（18AA）', 'ffajs18aa');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (339,
'化学药品说明书',
'注射液：250ml:12.5g（总氨基酸）、500ml:25g（总氨基酸）',
'本品为无色或几乎无色的澄明液体。',
'本品为复方制剂，含18种必需和非必需氨基酸（包括异亮氨酸、亮氨酸、赖氨酸、蛋氨酸、苯丙氨酸、苏氨酸、色氨酸、缬氨酸、精氨酸、组氨酸、丙氨酸、甘氨酸等），总氨基酸浓度约5%。',
'提供合成蛋白质所需的氨基酸，改善氮平衡，维持或恢复机体营养状态，促进伤口愈合。',
'静脉输入后氨基酸进入机体氨基酸代谢池，用于合成蛋白质或氧化供能，未利用的部分经肾排泄。',
'蛋白质摄入不足、吸收障碍等氨基酸不能满足机体代谢需要的患者；改善手术后患者的营养状况；作为肠外营养的氮源。',
'静脉滴注，滴速不宜过快，一般每分钟不超过40滴（约每小时不超过125ml）。成人一次250～500ml，一日1次或遵医嘱，剂量根据年龄、病情和营养需要调整；应同时给予足够的能量（葡萄糖、脂肪乳）。',
'滴注过快可致恶心、呕吐、心悸、发热、头痛；可致血栓性静脉炎；偶见过敏反应；长期使用可致肝功能异常、高氨血症（肝病患者）。',
'严重肝功能不全、肝昏迷或有肝昏迷倾向者禁用；严重肾功能不全或尿毒症患者禁用；氨基酸代谢障碍者禁用；对本品过敏者禁用。',
'应严格控制滴注速度；使用前检查药液，混浊、沉淀或包装破损者不可使用；开启后一次用完；酸中毒、充血性心力衰竭患者慎用；长期使用应监测肝肾功能、电解质和酸碱平衡。',
'过量或滴速过快可致恶心、呕吐、代谢性酸中毒、高氨血症，应减慢滴速或停药，并对症处理。',
'孕妇及哺乳期妇女可在医师指导下使用。',
'儿童及婴幼儿应使用小儿专用氨基酸制剂，本品用量须在医师指导下确定。',
'老年人应减慢滴速，注意心肾功能。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011603', 339);

-- 340 脂肪乳（C14～24）
INSERT INTO XYIndex (ID, GenericName) VALUES (340, '脂肪乳（C14～24）');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (340, '脂肪乳（C14～24）', 'zfrc1424');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (340,
'化学药品说明书',
'注射液：100ml（10%）、250ml（10%、20%、30%）、500ml（10%、20%）',
'本品为白色乳状液体。',
'主要成分为注射用大豆油，以卵磷脂为乳化剂，甘油为等渗调节剂。',
'提供能量和必需脂肪酸（亚油酸、亚麻酸），防止必需脂肪酸缺乏；等渗、能量密度高，可减少葡萄糖用量。',
'脂肪颗粒在血液中的清除方式与乳糜微粒相似，经脂蛋白脂肪酶水解为游离脂肪酸和甘油，被组织利用或储存。',
'需要肠外营养的患者，提供能量和必需脂肪酸；必需脂肪酸缺乏症。',
'静脉滴注。成人一日甘油三酯1～2g/kg（最大不超过3g/kg）；10%、20%制剂500ml滴注时间不少于5小时，30%制剂250ml不少于4小时。首次使用开始10分钟内滴速应缓慢，并严密观察。',
'急性反应：发热、寒战、恶心、呕吐、面部潮红、呼吸困难、胸痛、过敏反应；长期使用可致脂肪超载综合征（高脂血症、发热、肝脾肿大、凝血障碍）、肝功能异常、胆汁淤积。',
'休克和严重脂质代谢紊乱（如严重高脂血症）患者禁用；对大豆蛋白、鸡蛋蛋白或本品其他成分过敏者禁用。',
'使用期间监测血甘油三酯（不宜超过3mmol/L）、肝功能和血小板；脂肪代谢受损（肝肾功能不全、糖尿病、胰腺炎、败血症）者慎用；如发现乳剂分层、破乳不可使用；不可直接加入电解质溶液。',
'过量可致脂肪超载综合征，应停药，通常可逆。',
'孕妇及哺乳期妇女可在医师指导下使用。',
'新生儿、早产儿（尤其伴高胆红素血症者）应慎用，一日甘油三酯0.5～4g/kg，须以持续输注并监测血甘油三酯。',
'老年人应减慢滴速并监测血脂。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011603', 340);

-- 341 肠内营养粉（整蛋白型）
INSERT INTO XYIndex (ID, GenericName) VALUES (341, '肠内营养粉（整蛋白型）');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (341, '肠内营养粉（整蛋白型）', 'cnyyfzdbx');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (341,
'化学药品说明书',
'粉剂：320g、400g（每100g约提供能量1900kJ）',
'本品为白色至淡黄色粉末，有香味。',
'本品为营养完全的复方制剂，主要含麦芽糊精、酪蛋白（或大豆蛋白）、植物油、矿物质、维生素和微量元素。',
'提供人体所需的蛋白质、碳水化合物、脂肪、维生素和矿物质，可作为唯一营养来源或营养补充，维持胃肠道黏膜屏障功能。',
'口服或管饲后在胃肠道内消化吸收，与普通食物营养成分的代谢途径相同。',
'有胃肠道功能或部分胃肠道功能、但不能或不愿进食足够数量常规食物以满足营养需求的患者，如厌食、咀嚼或吞咽障碍、大手术前后、危重疾病、营养不良等。',
'口服或管饲。用温开水按说明配制（一般每55.8g粉加水至250ml，约提供能量1046kJ即250kcal）。作为唯一营养来源时，一日剂量按每千克体重约125kJ（30kcal）计算；作为营养补充时，一日用量根据营养需要遵医嘱确定（每250ml约提供1046kJ）。管饲时应由小剂量、低速度开始，逐渐增加。',
'输注过快或浓度过高可致腹泻、腹胀、腹痛、恶心、呕吐；偶见高血糖；误吸可致吸入性肺炎。',
'胃肠道功能衰竭、完全性肠梗阻、严重腹腔内感染、消化道活动性出血者禁用；对本品中任何成分（如牛奶蛋白、大豆蛋白）过敏者禁用；1岁以下婴儿不宜使用。',
'严格按比例配制，配制后冷藏保存并在24小时内用完；管饲时抬高床头30～45度，防止误吸；糖尿病患者注意血糖；乳糖不耐受者选用无乳糖配方。',
'过量或输注过快可致胃肠道不耐受，应减慢速度或暂停。',
'孕妇及哺乳期妇女可在医师指导下使用。',
'1岁以下婴儿不宜使用；1～6岁儿童用量应遵医嘱，可用作补充营养。',
'老年人可按需使用，注意吞咽功能及误吸风险。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011604', 341);

-- 342 口服补液盐Ⅲ
INSERT INTO XYIndex (ID, GenericName) VALUES (342, '口服补液盐Ⅲ');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (342, '口服补液盐Ⅲ', 'kfbyy3');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (342,
'化学药品说明书',
'散剂：每袋5.125g（氯化钠0.65g、枸橼酸钠0.725g、氯化钾0.375g、无水葡萄糖3.375g）',
'本品为白色结晶性粉末。',
'本品为复方制剂，每袋含氯化钠0.65g、枸橼酸钠0.725g、氯化钾0.375g、无水葡萄糖3.375g，溶于250ml温开水后为低渗口服补液盐溶液（总渗透压约245mOsm/L）。',
'补充水、钠、钾，纠正脱水和电解质紊乱；葡萄糖通过钠-葡萄糖同向转运促进肠道对钠和水的吸收；枸橼酸钠可纠正代谢性酸中毒。低渗配方可减少大便量和呕吐。',
'口服后在小肠吸收，钠、钾、葡萄糖和水经肠黏膜吸收入血，多余电解质经肾排泄。',
'预防和治疗腹泻引起的轻、中度脱水，并可用于补充钠、钾、氯。',
'临用前将一袋溶于250ml温开水中，随时口服。成人开始时50ml/kg，4～6小时内服完，以后根据脱水程度调整剂量直至腹泻停止。儿童轻度脱水开始时50ml/kg，4小时内服用，以后根据患儿脱水程度调整。',
'偶见恶心、呕吐，多为轻度，常发生于开始服用时，此时可分次少量服用。',
'少尿或无尿者禁用；严重失水、有休克征象时应静脉补液，禁用本品单独纠正；严重腹泻（粪便量超过每小时30ml/kg）者不宜单独使用；严重呕吐等原因不能口服者禁用；葡萄糖吸收障碍、肠梗阻、肠麻痹及肠穿孔者禁用；酸碱平衡紊乱伴有代谢性碱中毒者禁用。',
'必须按规定溶解，不可加糖或稀释不当；一般不用于早产儿；严重脱水或持续呕吐者应静脉补液；心功能不全、高钾血症、急慢性肾功能衰竭少尿者慎用；腹泻停止后应立即停用。',
'过量可致高钠血症、水钠潴留，应停药并对症处理。',
'孕妇及哺乳期妇女可安全使用。',
'儿童轻度脱水开始50ml/kg，4小时内服用，中度脱水75～100ml/kg，4小时内服用，以后根据脱水程度调整；早产儿一般不用。',
'老年人可按成人剂量使用，注意心肾功能。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011701', 342);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010904', 342);

-- 343 氯化钠
INSERT INTO XYIndex (ID, GenericName) VALUES (343, '氯化钠');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (343, '氯化钠', 'lhn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (343,
'化学药品说明书',
'0.9%氯化钠注射液：10ml、100ml、250ml、500ml、1000ml' || CHAR(13) || CHAR(10) || '10%浓氯化钠注射液：10ml:1g',
'本品为无色澄明液体；味微咸。',
'主要成分为氯化钠。0.9%溶液每1000ml含氯化钠9g（钠154mmol、氯154mmol），为等渗溶液。',
'钠和氯是细胞外液中最重要的电解质，维持细胞外液的渗透压和容量；钠参与酸碱平衡调节，维持神经肌肉的兴奋性。',
'静脉注射后分布于细胞外液，主要经肾排泄，部分经汗液排出。',
'各种原因所致的失水，包括低渗性、等渗性和高渗性失水；高渗性非酮症糖尿病昏迷（应用等渗或低渗氯化钠）；低氯性代谢性碱中毒；外用冲洗眼部、洗涤伤口；产科水囊引产；作为药物的溶剂或稀释剂。浓氯化钠用于各种原因所致的缺钠、低钠血症（稀释后使用）。',
'静脉滴注，剂量根据失水程度、血钠浓度及心肾功能决定。等渗性失水：原则上给予等渗溶液，补液量按体重和丢失量计算，开始按总量的1/2～2/3在最初数小时内补给，其余在24小时内补足。低渗性失水（严重低钠）：可给予高渗氯化钠，血钠升高速度每小时不超过0.5mmol/L，24小时不超过10～12mmol/L。浓氯化钠注射液必须稀释后使用。',
'输注过多、过快可致水钠潴留，引起水肿、血压升高、心率加快、胸闷、呼吸困难，甚至急性左心衰竭；过多使用等渗液可致高氯性酸中毒；纠正低钠过快可致渗透性脱髓鞘综合征。',
'妊娠高血压综合征患者禁用（大量使用时）。心力衰竭、严重肾功能不全伴水钠潴留、高钠血症患者禁止大量使用。',
'水肿性疾病（如肾病综合征、肝硬化腹水、充血性心力衰竭、急性左心衰竭、脑水肿）、高血压、低钾血症患者慎用；根据临床需要检查血清中钠、钾、氯离子浓度、酸碱平衡指标、肾功能及血压和心肺功能；浓氯化钠不可直接静脉推注。',
'过量可致高钠血症、水钠潴留及心力衰竭，应停药，给予利尿剂并纠正电解质紊乱。',
'孕妇及哺乳期妇女可使用，妊娠高血压综合征患者禁用大量。',
'儿童补液量和速度应严格按体重计算，根据年龄及临床情况调整。',
'老年人补液时应注意输注量和速度，防止心力衰竭。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011701', 343);

-- 344 葡萄糖氯化钠
INSERT INTO XYIndex (ID, GenericName) VALUES (344, '葡萄糖氯化钠');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (344, '葡萄糖氯化钠', 'pttlhn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (344,
'化学药品说明书',
'注射液：100ml、250ml、500ml（含葡萄糖5%、氯化钠0.9%）',
'本品为无色澄明液体。',
'本品为复方制剂，每100ml含葡萄糖5g、氯化钠0.9g。',
'补充水分、钠、氯及能量（葡萄糖）；葡萄糖氧化供能，可减少蛋白质分解和酮体生成。',
'葡萄糖静脉输入后直接进入血液循环被组织利用，氧化为二氧化碳和水；钠和氯分布于细胞外液，主要经肾排泄。',
'各种原因引起的进食不足或大量体液丢失（如呕吐、腹泻、手术后），补充热能和体液；亦作为药物的溶剂或稀释剂。',
'静脉滴注，用量视病情需要而定，根据失水程度、电解质和血糖水平调整。',
'输注过多、过快可致水钠潴留、水肿、高血糖；可致静脉炎；偶见发热。',
'脑、肾、心脏功能不全者禁止大量使用；血浆蛋白过低者禁用；糖尿病酮症酸中毒未控制者禁用；高渗性非酮症性昏迷患者禁用；高钠血症者禁用。',
'糖尿病患者应监测血糖，必要时加用胰岛素；水肿性疾病、高血压、低钾血症患者慎用；长期单纯输注可致低钾血症，应注意补钾。',
'过量可致水钠潴留、高血糖、高渗状态，应停药并对症处理。',
'孕妇及哺乳期妇女可在医师指导下使用。',
'儿童用量及滴速应严格按体重计算。',
'老年人应控制输注量和速度，注意心肾功能。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011701', 344);

-- 345 复方氯化钠
INSERT INTO XYIndex (ID, GenericName) VALUES (345, '复方氯化钠');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (345, '复方氯化钠', 'fflhn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (345,
'化学药品说明书',
'注射液：250ml、500ml（林格液：每100ml含氯化钠0.85g、氯化钾0.03g、氯化钙0.033g）',
'本品为无色澄明液体。',
'本品为复方制剂，每100ml含氯化钠0.85g、氯化钾0.03g、氯化钙（2H2O）0.033g。',
'补充水分及钠、钾、钙、氯离子，电解质组成较生理盐水更接近细胞外液，可维持体液和电解质平衡。',
'静脉输入后分布于细胞外液，各离子主要经肾排泄。',
'各种原因所致的失水，包括低渗性、等渗性和高渗性失水；高渗性非酮症昏迷；低氯性代谢性碱中毒。',
'静脉滴注，剂量根据失水程度、电解质水平及心肾功能而定，常用量一次500～1000ml。',
'输注过多、过快可致水钠潴留，引起水肿、血压升高、心率加快、呼吸困难，甚至急性左心衰竭；可致高氯性酸中毒。',
'心力衰竭、肺水肿、脑水肿、颅内压增高、严重肾功能不全伴水钠潴留者禁用；高钾血症、高钙血症患者禁用；正在使用洋地黄类药物者慎用（含钙）。',
'不宜与含磷酸盐、碳酸盐的溶液混合；与头孢曲松同时输注可产生沉淀，新生儿尤其禁止合用；水肿性疾病、高血压患者慎用；用药期间监测电解质。',
'过量可致水钠潴留、心力衰竭，应停药并对症处理。',
'孕妇及哺乳期妇女可在医师指导下使用。',
'儿童用量按体重计算，严格控制滴速。',
'老年人应控制输注量和速度。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011701', 345);

-- 346 氯化钾
INSERT INTO XYIndex (ID, GenericName) VALUES (346, '氯化钾');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (346, '氯化钾', 'lhj');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (346,
'化学药品说明书',
'注射液：10ml:1g、10ml:1.5g' || CHAR(13) || CHAR(10) || '缓释片：0.5g' || CHAR(13) || CHAR(10) || '口服溶液：10%',
'注射液为无色澄明液体；缓释片为糖衣片或薄膜衣片。',
'主要成分为氯化钾，每1g含钾13.4mmol。',
'钾是细胞内的主要阳离子，维持细胞内渗透压、酸碱平衡及神经肌肉的正常兴奋性，参与心肌细胞的电生理活动和糖、蛋白质代谢。',
'口服吸收良好；静脉输注后迅速分布，细胞内外钾平衡需要一定时间；约90%经肾排泄，10%经肠道排泄。',
'治疗和预防各种原因（如进食不足、呕吐、严重腹泻、使用排钾利尿药或糖皮质激素、失钾性肾病）引起的低钾血症；洋地黄中毒引起的频发性、多源性期前收缩或快速心律失常。',
'口服：成人一次0.5～1g，一日2～4次，餐后服用，并按病情调整剂量；一日最大剂量6g。静脉滴注：必须稀释后缓慢滴注，一般用10%氯化钾注射液10～15ml加入5%葡萄糖注射液500ml中滴注，浓度不超过3.4g/L（45mmol/L），补钾速度不超过每小时0.75g（10mmol）；一日补钾量3～4.5g（40～60mmol）。严禁静脉推注。',
'口服可有胃肠道刺激症状（恶心、呕吐、腹痛、腹泻），缓释片偶致胃肠道溃疡或出血；静脉滴注浓度较高、速度较快时可致静脉刺痛、静脉炎；高钾血症（乏力、肢体麻木、心律失常，严重者心搏骤停）。',
'高钾血症患者禁用；急性肾功能不全、慢性肾功能不全少尿或无尿者禁用；严重肾上腺皮质功能减退者禁用。',
'严禁静脉推注及未稀释直接输注；补钾前应确认尿量正常（“见尿补钾”，尿量每小时30～40ml以上）；用药期间监测血钾、心电图和尿量；与保钾利尿药、血管紧张素转换酶抑制剂、血管紧张素Ⅱ受体拮抗剂合用易致高钾血症；代谢性酸中毒伴少尿、急性脱水、传导阻滞性心律失常者慎用。',
'过量可致高钾血症，表现为乏力、感觉异常、心动过缓、心律失常甚至心搏骤停。应立即停止补钾，静脉注射钙剂对抗心脏毒性，给予葡萄糖加胰岛素、碳酸氢钠促进钾进入细胞，使用排钾利尿药或聚磺苯乙烯，必要时血液透析。',
'孕妇及哺乳期妇女可在医师指导下使用。',
'儿童口服一日按体重1～3mmol/kg（0.075～0.22g/kg），分次服用；静脉补钾一日按体重0.22g/kg（3mmol/kg），浓度和速度严格控制。',
'老年人肾功能减退，易发生高钾血症，应减量并加强监测。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011701', 346);

-- 347 乳酸钠林格
INSERT INTO XYIndex (ID, GenericName) VALUES (347, '乳酸钠林格');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (347, '乳酸钠林格', 'rsnlg');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (347,
'化学药品说明书',
'注射液：500ml（每1000ml含乳酸钠3.1g、氯化钠6g、氯化钾0.3g、氯化钙0.2g）',
'本品为无色澄明液体。',
'本品为复方制剂，每1000ml含乳酸钠3.1g、氯化钠6.0g、氯化钾0.3g、氯化钙（2H2O）0.2g。',
'补充水分和电解质，电解质组成接近细胞外液；乳酸钠在肝内代谢为碳酸氢根，可纠正轻度代谢性酸中毒。',
'静脉输入后乳酸在肝内氧化代谢为二氧化碳和水，并生成碳酸氢根；各电解质主要经肾排泄。',
'调节体液、电解质及酸碱平衡，用于代谢性酸中毒或有代谢性酸中毒倾向的脱水患者；失血、烧伤、手术等引起的细胞外液丢失。',
'静脉滴注，成人一次500～1000ml，按年龄、体重及症状不同可适当增减；给药速度成人每小时300～500ml。',
'输注过多、过快可致水钠潴留、水肿、血压升高、心力衰竭；可致高钾血症（肾功能不全时）；碱中毒。',
'心力衰竭及急性肺水肿患者禁用；脑水肿、严重肝功能不全（乳酸代谢障碍）者禁用；乳酸性酸中毒患者禁用；严重肾功能衰竭伴少尿或无尿者禁用；高钾血症患者禁用。',
'糖尿病患者服用双胍类药物（尤其苯乙双胍）时慎用；与头孢曲松同时输注可产生沉淀；不宜用于输血的稀释（含钙可致凝血）；用药期间监测电解质和酸碱平衡。',
'过量可致水钠潴留、代谢性碱中毒，应停药并对症处理。',
'孕妇及哺乳期妇女可在医师指导下使用，妊娠高血压综合征患者慎用。',
'儿童用量按体重计算，严格控制滴速。',
'老年人应控制输注量和速度。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011701', 347);

-- 348 硫酸镁
INSERT INTO XYIndex (ID, GenericName) VALUES (348, '硫酸镁');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (348, '硫酸镁', 'lsm');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (348,
'化学药品说明书',
'注射液：10ml:1g、10ml:2.5g' || CHAR(13) || CHAR(10) || '口服散剂：50g',
'注射液为无色澄明液体；散剂为无色结晶或白色粉末。',
'主要成分为硫酸镁。',
'注射给药时镁离子抑制中枢神经系统，阻断神经肌肉接头处乙酰胆碱的释放，产生抗惊厥作用；松弛子宫和血管平滑肌，降低血压；纠正低镁血症。口服不易吸收，在肠内形成高渗而产生导泻作用，并刺激十二指肠黏膜引起胆囊收缩而利胆。',
'静脉注射后立即起效，作用持续约30分钟；肌内注射后约1小时起效，持续3～4小时；主要经肾排泄。口服约20%吸收。',
'注射剂：妊娠高血压综合征（子痫前期、子痫）的预防和控制抽搐；低镁血症；早产的治疗（抑制宫缩）；尖端扭转型室性心动过速。口服：导泻、肠道准备、某些药物或毒物中毒时促进排出；利胆（十二指肠引流）。',
'子痫前期及子痫：首次负荷剂量2.5～4g，稀释后缓慢静脉注射（不少于5分钟），现行指南亦有按4～6g于15～20分钟内静脉注射或滴注者，继以每小时1～2g静脉滴注维持，24小时总量一般不超过25～30g。低镁血症：轻度者肌内注射一次1g，重度者一日可静脉滴注5g。导泻：口服一次5～20g，清晨空腹服用，同时饮水100～400ml。利胆：一次2～5g，一日3次，餐前或两餐间服用（用33%溶液）。',
'静脉注射常引起潮红、出汗、口干；血镁浓度过高可致膝腱反射消失、呼吸抑制、心律失常甚至心搏骤停；连续使用可致便秘、麻痹性肠梗阻；用于早产时长期使用可致胎儿骨骼异常；口服导泻可致腹痛、脱水、电解质紊乱。',
'注射剂：有心肌损害、心脏传导阻滞者禁用；严重肾功能不全者禁用。口服：肠道出血、急腹症、孕妇、经期妇女禁用导泻；中枢抑制药（如苯巴比妥）中毒患者不宜使用本品导泻。',
'静脉给药前及用药期间应监测膝腱反射（须存在）、呼吸（每分钟不少于16次）及尿量（每小时不少于17ml或24小时不少于400ml），并监测血镁浓度（有效治疗浓度1.8～3.0mmol/L）；备有10%葡萄糖酸钙注射液作为解毒剂；肾功能不全者慎用并减量；用于早产保胎一般不超过5～7日。',
'过量可致镁中毒：膝腱反射消失、呼吸抑制、心律失常、心搏骤停。应立即停药，静脉缓慢注射10%葡萄糖酸钙注射液10ml，必要时人工通气，严重者血液透析。',
'用于子痫前期及子痫的控制；孕妇长期（超过5～7日）使用可致胎儿低钙血症及骨骼异常。口服导泻孕妇禁用。可分泌入乳汁，哺乳期妇女慎用。',
'儿童导泻口服一次按体重0.25g/kg，一日1次；低镁血症按体重计算剂量，须在医师指导下使用。',
'老年人肾功能减退，应减量并监测血镁。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011701', 348);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012402', 348);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010904', 348);

-- 349 碳酸氢钠
INSERT INTO XYIndex (ID, GenericName) VALUES (349, '碳酸氢钠');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (349, '碳酸氢钠', 'tsqn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (349,
'化学药品说明书',
'片剂：0.3g、0.5g' || CHAR(13) || CHAR(10) || '注射液：10ml:0.5g、250ml:12.5g（5%）',
'片剂为白色片；注射液为无色澄明液体。',
'主要成分为碳酸氢钠。5%溶液每1000ml含碳酸氢钠50g（约595mmol）。',
'碱化剂，补充碳酸氢根，纠正代谢性酸中毒；碱化尿液，增加弱酸性药物（如巴比妥类、水杨酸类）排泄，防止磺胺类结晶及尿酸结石；口服中和胃酸，起效快而短暂。',
'口服后在胃内与盐酸反应生成二氧化碳；静脉给药后碳酸氢根与氢离子结合生成碳酸，分解为二氧化碳经肺排出；钠和剩余碳酸氢根经肾排泄。',
'代谢性酸中毒；碱化尿液（如用于尿酸性肾结石、磺胺类药物治疗、巴比妥类或水杨酸类药物中毒、血红蛋白尿）；胃酸过多引起的胃痛、胃灼热感（口服）；某些药物中毒的解毒（如三环类抗抑郁药过量）。',
'代谢性酸中毒：静脉滴注，所需剂量按公式计算（补碱量mmol＝[正常二氧化碳结合力－实测二氧化碳结合力]mmol/L×0.25×体重kg），除非体内丢失碳酸氢盐，一般先给予计算量的1/3～1/2，4～8小时内滴完，再根据血气分析调整；心肺复苏抢救时一次1mmol/kg。碱化尿液：口服首次4g，以后每4小时1～2g。制酸：口服一次0.25～2g，一日3次。',
'大量注射可致代谢性碱中毒、低钾血症、低钙血症（手足抽搐）、水钠潴留；口服可致嗳气、胃胀，严重者可致胃穿孔（溃疡患者）；剂量偏大或存在肾功能不全时可致碱中毒。',
'代谢性或呼吸性碱中毒患者禁用；因呕吐或持续胃肠负压吸引导致大量氯丢失而极有可能发生代谢性碱中毒者禁用；低钙血症患者禁用（碱中毒可加重抽搐）；吞食强酸中毒时禁用本品洗胃。',
'用药期间监测动脉血气、血电解质（尤其血钾、血钙）；少尿或无尿、钠潴留伴水肿、高血压患者慎用；静脉注射外渗可致局部坏死；不宜与含钙、镁制剂及酸性药物配伍；口服制酸时不宜长期使用，消化性溃疡患者慎用。',
'过量可致代谢性碱中毒、低钾血症、手足抽搐，应停药，给予氯化钠、氯化钾纠正，必要时静脉注射钙剂。',
'孕妇长期或大量使用可致代谢性碱中毒和水钠潴留，应慎用。哺乳期妇女可在医师指导下使用。',
'儿童代谢性酸中毒按公式计算剂量；心肺复苏首次静脉注射1mmol/kg，须稀释后缓慢注射；新生儿宜使用稀释后的低浓度溶液。',
'老年人应注意水钠潴留和心功能。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011702', 349);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010901', 349);

-- 350 葡萄糖
INSERT INTO XYIndex (ID, GenericName) VALUES (350, '葡萄糖');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (350, '葡萄糖', 'ptt');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (350,
'化学药品说明书',
'葡萄糖注射液：5%（100ml、250ml、500ml）、10%（250ml、500ml）、50%（20ml）',
'本品为无色或几乎无色的澄明液体。',
'主要成分为葡萄糖。',
'葡萄糖是人体主要的热量来源之一，每1g葡萄糖可产生16.7kJ（4kcal）热能；补充能量和体液；高渗溶液有组织脱水作用；与胰岛素合用可促使钾离子进入细胞内。',
'静脉注射后直接进入血液循环，在组织中氧化为二氧化碳和水并释放能量，或转化为糖原、脂肪储存；一般正常人每分钟利用葡萄糖能力为6mg/kg。',
'补充能量和体液（5%、10%溶液），用于各种原因引起的进食不足或大量体液丢失；低血糖症（50%溶液）；高钾血症（与胰岛素合用）；高渗溶液用作组织脱水剂；配制腹膜透析液；药物的稀释剂；饥饿性酮症。',
'静脉注射或静脉滴注，用量视病情需要而定。补充热能：5%～25%葡萄糖注射液静脉滴注。低血糖症：重者先静脉注射50%葡萄糖注射液20～40ml。高钾血症：10%～25%葡萄糖注射液，每2～4g葡萄糖加1单位普通胰岛素静脉滴注。组织脱水：50%葡萄糖注射液快速静脉注射20～50ml。',
'高浓度溶液注射外渗可致局部肿痛、静脉炎；长期或大量输注可致高血糖、高渗状态、低钾血症、低磷血症、低镁血症；反应性低血糖（突然停止高浓度葡萄糖输注时）；水中毒（大量输注低渗葡萄糖时）。',
'糖尿病酮症酸中毒未控制者禁用；高血糖非酮症性高渗状态者禁用；葡萄糖-半乳糖吸收不良症患者禁用（口服）。',
'糖尿病患者应监测血糖，必要时加用胰岛素；应激状态、分娩时注意葡萄糖耐量降低；水肿及严重心肾功能不全、肝硬化腹水者应控制输液量；长期单纯补给葡萄糖易致低钾、低钠及低磷血症；高渗溶液应缓慢注射，防止外渗。',
'过量可致高血糖、高渗状态、水中毒或电解质紊乱，应停药并对症处理，必要时给予胰岛素。',
'分娩时注射过多葡萄糖可刺激胎儿胰岛素分泌，导致产后婴儿低血糖，孕妇应控制用量。哺乳期妇女可使用。',
'儿童用量按体重计算；新生儿低血糖可静脉注射10%葡萄糖注射液2ml/kg，继以持续滴注，应监测血糖，避免使用高浓度溶液。',
'老年人糖耐量降低，应监测血糖并控制滴速。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011703', 350);

-- 351 硫代硫酸钠
INSERT INTO XYIndex (ID, GenericName) VALUES (351, '硫代硫酸钠');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (351, '硫代硫酸钠', 'ldlsn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (351,
'化学药品说明书',
'注射液：10ml:0.5g、20ml:1.0g、20ml:10g' || CHAR(13) || CHAR(10) || '注射用硫代硫酸钠：0.32g、0.64g（分别相当于含5个结晶水的硫代硫酸钠0.5g、1g）',
'本品为无色澄明液体或白色粉末。',
'主要成分为硫代硫酸钠。',
'作为硫供体，在硫氰酸酶参与下与体内游离的或与高铁血红蛋白结合的氰离子结合，生成毒性很低的硫氰酸盐经肾排出，从而解除氰化物中毒；亦可与砷、汞、铅、铋、碘等结合成无毒的硫化物，用于其中毒的辅助治疗。',
'口服不易吸收；静脉注射后迅速分布于各组织的细胞外液，消除半衰期约15～20分钟，主要经肾排泄。',
'氰化物中毒（与亚硝酸钠或亚甲蓝合用）；亦用于砷、汞、铅、铋、碘中毒的辅助治疗；硝普钠过量引起的氰化物中毒。',
'氰化物中毒：缓慢静脉注射，一次12.5～25g，必要时1小时后重复半量或全量。其他中毒常用量：肌内或静脉注射，一次0.5～1g（注射用粉针临用前用灭菌注射用水溶解成5%溶液）。洗胃：口服中毒时可用5%溶液洗胃，洗胃后保留适量于胃内。氰化物中毒时须先给予亚硝酸钠（或亚甲蓝），随即经同一针头注射本品。',
'静脉注射后可出现头晕、乏力、恶心、呕吐；注射速度过快可致血压下降。',
'对本品过敏者禁用。',
'须缓慢静脉注射，一次量容积较大，应注意静注反应并监测血压；肾功能不全者慎用；与亚硝酸钠合用时，两药不能混合注射，亚硝酸钠注射后应立即注射本品；亚硝酸钠有导致高铁血红蛋白血症和低血压的作用，应严密观察。',
'过量可致低血压、恶心、呕吐，应对症处理。',
'孕妇及哺乳期妇女用药应权衡利弊，氰化物中毒抢救时不应因妊娠而延误使用。',
'儿童一次按体重0.25～0.5g/kg（即5%溶液5～10ml/kg），缓慢静脉注射。',
'老年人可按成人剂量使用，注意血压。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011801', 351);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011806', 351);

-- 352 氯解磷定
INSERT INTO XYIndex (ID, GenericName) VALUES (352, '氯解磷定');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (352, '氯解磷定', 'ljld');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (352,
'化学药品说明书',
'注射液：2ml:0.5g',
'本品为无色澄明液体。',
'主要成分为氯解磷定，为肟类胆碱酯酶复能剂。',
'与磷酰化胆碱酯酶中的磷酰基结合，使胆碱酯酶游离而恢复其水解乙酰胆碱的活性；亦可与体内游离的有机磷酸酯类直接结合，形成无毒物质经尿排出。对解除烟碱样症状（肌束颤动）作用明显，对毒蕈碱样症状作用较弱，须与阿托品合用。',
'肌内注射或静脉注射后迅速起效，消除半衰期约1～1.5小时，主要以原形经肾排泄，无蓄积作用。',
'有机磷酸酯类杀虫剂中毒的解毒，与阿托品合用；对对硫磷、内吸磷、甲拌磷、特普、乙硫磷等中毒效果较好。对敌百虫、敌敌畏中毒效果较差，对乐果、马拉硫磷中毒效果可疑。',
'肌内注射或静脉缓慢注射。轻度中毒：一次0.5～0.75g；中度中毒：首次0.75～1.5g，以后每1～2小时重复0.5～1g，视病情调整；重度中毒：首次1.5～2.5g，以后每1小时重复1g，待病情好转后逐渐减量或延长间隔。一日总量一般不超过10g。',
'注射后可引起恶心、呕吐、心率增快、心电图出现暂时性ST段压低和QT时间延长；注射速度过快可致眩晕、视物模糊、复视、动作不协调；剂量过大可抑制胆碱酯酶，致神经肌肉传导阻滞，严重者呼吸抑制。',
'对本品过敏者禁用。',
'本品不含碘，碘过敏者可以使用；应尽早给药，中毒超过36～48小时磷酰化胆碱酯酶已“老化”，疗效差；须与阿托品合用，但阿托品化后须减少阿托品用量；用药期间监测胆碱酯酶活性；肾功能不全者减量；静脉注射须缓慢。',
'过量可致神经肌肉阻滞及呼吸抑制，应停药并进行人工通气等支持治疗。',
'孕妇及哺乳期妇女中毒抢救时应权衡利弊，不应因妊娠而延误救治。',
'儿童一次按体重15～30mg/kg，肌内注射或静脉缓慢注射，视病情重复。',
'老年人肾功能减退，应适当减量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011802', 352);

-- 353 碘解磷定
INSERT INTO XYIndex (ID, GenericName) VALUES (353, '碘解磷定');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (353, '碘解磷定', 'djld');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (353,
'化学药品说明书',
'注射液：10ml:0.4g、20ml:0.5g',
'本品为无色至淡黄色澄明液体。',
'主要成分为碘解磷定，为肟类胆碱酯酶复能剂。',
'作用与氯解磷定相同，可使被有机磷酸酯类抑制的胆碱酯酶恢复活性，并与游离有机磷酸酯类结合；对烟碱样症状作用明显，须与阿托品合用。作用较氯解磷定弱，且含碘。',
'静脉注射后迅速起效，消除半衰期短（不足1小时），主要经肾排泄。只能静脉给药。',
'有机磷酸酯类杀虫剂中毒的解毒，与阿托品合用。',
'静脉注射或静脉滴注，须缓慢。轻度中毒：一次0.4g，必要时2～4小时重复1次；中度中毒：首次0.8～1.2g，以后每2小时0.4～0.8g，共2～3次，或以静脉滴注每小时0.4g维持；重度中毒：首次1～1.2g，30分钟后视病情再给0.8～1.2g，以后改为每小时0.4g静脉滴注。',
'注射速度过快可致眩晕、视物模糊、恶心、呕吐、心动过缓，严重者可发生阵挛性抽搐；剂量过大可抑制胆碱酯酶、抑制呼吸中枢，致呼吸衰竭；可有口苦、咽痛等碘反应；药液外渗可致局部刺激。',
'对碘过敏者禁用；对本品过敏者禁用。',
'只能静脉注射，不可肌内注射；须缓慢注射；应尽早使用，中毒超过48小时疗效较差；须与阿托品合用；溶液遇光易析出碘，变色后不可使用；老年人及心肾功能不全者减量。',
'过量可致胆碱酯酶抑制、神经肌肉阻滞和呼吸衰竭，应停药并支持治疗。',
'孕妇及哺乳期妇女中毒抢救时应权衡利弊使用。',
'儿童一次按体重15～30mg/kg（轻度）至30mg/kg（重度），缓慢静脉注射。',
'老年人应适当减量并减慢注射速度。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011802', 353);

-- 354 亚甲蓝
INSERT INTO XYIndex (ID, GenericName) VALUES (354, '亚甲蓝');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (354, '亚甲蓝', 'yjl');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (354,
'化学药品说明书',
'注射液：2ml:20mg、5ml:50mg、10ml:100mg',
'本品为深蓝色澄明液体。',
'主要成分为亚甲蓝（美蓝）。',
'小剂量时在还原型辅酶Ⅱ作用下还原为还原型亚甲蓝，后者将高铁血红蛋白还原为血红蛋白，用于治疗高铁血红蛋白血症；大剂量时使血红蛋白氧化为高铁血红蛋白，后者与氰离子结合，可用于氰化物中毒（效果不如亚硝酸钠）。',
'静脉注射后迅速起效；在组织中还原为无色亚甲蓝，经肾和胆汁排泄，可使尿液和粪便呈蓝绿色。',
'亚硝酸盐、硝酸盐、苯胺、硝基苯、三硝基甲苯、伯氨喹、磺胺类等引起的高铁血红蛋白血症；大剂量可用于氰化物中毒（与硫代硫酸钠合用）。',
'静脉缓慢注射（10分钟以上）。高铁血红蛋白血症：一次1～2mg/kg，必要时1小时后重复。氰化物中毒：一次5～10mg/kg，最大剂量20mg/kg，注射后立即注射硫代硫酸钠。',
'静脉注射过快可致头晕、恶心、呕吐、胸闷、腹痛；剂量过大（超过7mg/kg）可致高铁血红蛋白血症加重、溶血、出汗、意识障碍；尿液呈蓝色，排尿时可有尿道刺激感；与5-羟色胺能药物合用可致5-羟色胺综合征。',
'对本品过敏者禁用。',
'葡萄糖-6-磷酸脱氢酶缺乏者可发生溶血，疗效亦差，应慎用；肾功能不全者慎用；不可皮下、肌内或鞘内注射（可致坏死或神经损害）；治疗高铁血红蛋白血症时剂量不宜过大；避免与选择性5-羟色胺再摄取抑制剂等5-羟色胺能药物合用；用药后皮肤、尿液可染蓝色。',
'过量可致高铁血红蛋白血症、溶血、呼吸困难、心前区疼痛，应停药并对症支持治疗，必要时输血或换血。',
'可能对胎儿有害，孕妇仅在抢救危及生命的中毒时使用。哺乳期妇女用药后应暂停哺乳。',
'儿童高铁血红蛋白血症一次按体重1～2mg/kg，缓慢静脉注射；新生儿更易发生溶血，剂量宜小。',
'老年人可按成人剂量使用，注意肾功能。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011803', 354);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011801', 354);

-- 355 纳洛酮
INSERT INTO XYIndex (ID, GenericName) VALUES (355, '纳洛酮');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (355, '纳洛酮', 'nlt');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (355,
'化学药品说明书',
'盐酸纳洛酮注射液：1ml:0.4mg、2ml:2mg' || CHAR(13) || CHAR(10) || '注射用盐酸纳洛酮：0.4mg、1mg、2mg',
'本品为无色澄明液体或白色粉末。',
'主要成分为盐酸纳洛酮，为阿片受体拮抗剂。',
'竞争性阻断μ、κ、δ阿片受体，对μ受体亲和力最强，可迅速逆转阿片类药物引起的呼吸抑制、镇静和低血压；本身无激动作用。',
'静脉注射后1～2分钟起效，肌内注射后2～5分钟起效，作用持续30～60分钟（短于多数阿片类）；在肝内代谢，经肾排泄，消除半衰期约30～80分钟。',
'阿片类药物过量或中毒引起的呼吸抑制及中枢抑制；麻醉术后阿片类药物所致呼吸抑制的逆转；新生儿阿片类药物所致呼吸抑制；急性酒精中毒的辅助治疗；阿片类药物依赖的诊断。',
'阿片类药物过量：成人首次静脉注射0.4～2mg，如未获得预期效果，可每隔2～3分钟重复给药，如总量达10mg仍无反应，应考虑其他原因。术后阿片类抑制：每隔2～3分钟静脉注射0.1～0.2mg，直至达到理想的逆转程度。亦可肌内或皮下注射，或静脉滴注维持。',
'突然逆转阿片类作用可致恶心、呕吐、出汗、心动过速、血压升高、震颤、癫痫发作；阿片类依赖者可诱发急性戒断综合征；偶见肺水肿、室性心律失常、心搏骤停（术后患者）。',
'对本品过敏者禁用。',
'本品作用时间短于多数阿片类药物，用药后应持续监测，必要时重复给药或持续滴注；对阿片类依赖者（包括其新生儿）应小剂量缓慢给药，以免诱发急性戒断；心血管疾病患者慎用；对丁丙诺啡等部分激动剂引起的呼吸抑制逆转不完全。',
'过量经验有限，一般耐受良好，主要为戒断症状，应对症处理。',
'孕妇用药应权衡利弊，阿片类依赖的孕妇使用可诱发胎儿戒断（妊娠C类）。哺乳期妇女慎用。',
'儿童阿片类药物过量首次静脉注射0.01mg/kg，必要时可给予0.1mg/kg；新生儿阿片类药物所致呼吸抑制0.01mg/kg，静脉、肌内或皮下注射，可每2～3分钟重复。',
'老年人心血管疾病患者慎用，应从小剂量开始。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011804', 355);

-- 356 乙酰胺
INSERT INTO XYIndex (ID, GenericName) VALUES (356, '乙酰胺');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (356, '乙酰胺', 'yxa');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (356,
'化学药品说明书',
'注射液：2ml:1g、5ml:2.5g',
'本品为无色澄明液体。',
'主要成分为乙酰胺（解氟灵）。',
'有机氟杀虫农药和杀鼠药（氟乙酰胺、氟乙酸钠）中毒的解毒剂；其化学结构与氟乙酰胺相似，在体内竞争性夺取酰胺酶，使氟乙酰胺不能脱胺转化为氟乙酸，从而阻断氟柠檬酸的形成，消除其对三羧酸循环的毒性作用。',
'肌内注射后吸收良好，在体内经酰胺酶水解，代谢物经肾排泄。',
'氟乙酰胺、氟乙酸钠等有机氟化物中毒的特效解毒。',
'肌内注射，成人一次2.5～5g，一日2～4次，或一日按体重0.1～0.3g/kg，分2～4次注射，一般连续注射5～7日。危重病例首次可给予5～10g。为减轻注射局部疼痛，可加盐酸普鲁卡因20～40mg混合注射。',
'注射局部疼痛；大量应用可能引起血尿。',
'对本品过敏者禁用。',
'应尽早、足量使用；与解痉药、半胱氨酸合用效果较好；用药期间注意尿常规，出现血尿应减量或停药并加用糖皮质激素；合用普鲁卡因前应注意普鲁卡因过敏史。',
'过量可致血尿，应减量并对症处理。',
'孕妇及哺乳期妇女中毒抢救时应权衡利弊，不应因妊娠而延误救治。',
'儿童一日按体重0.1～0.3g/kg，分2～4次肌内注射。',
'老年人可按成人剂量使用，注意肾功能。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011805', 356);

-- 357 二巯丙磺钠
INSERT INTO XYIndex (ID, GenericName) VALUES (357, '二巯丙磺钠');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (357, '二巯丙磺钠', 'eqbhn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (357,
'化学药品说明书',
'注射液：2ml:0.125g、5ml:0.25g',
'本品为无色澄明液体，有类似蒜的臭味。',
'主要成分为二巯丙磺钠，为含巯基的金属解毒剂。',
'分子中的两个巯基可与金属离子（如汞、砷、铬、铋、铅、铜等）结合形成稳定的水溶性络合物经尿排出，并能夺取已与组织中酶系统结合的金属，使酶恢复活性；对汞、砷中毒效果好。',
'肌内或静脉注射后吸收迅速，30分钟达血药峰浓度，主要分布于细胞外液，消除较快，大部分于6小时内经尿排出。',
'汞中毒、砷中毒的首选解毒药；对铬、铋、铅、铜、锑中毒亦有一定疗效；亦可用于路易剂中毒。',
'急性中毒：静脉注射，一次5mg/kg，每4～5小时1次，第2日一日2～3次，以后一日1～2次，7日为一疗程。慢性中毒：肌内注射，一次2.5～5mg/kg，一日1次，用药3日停药4日为一疗程，一般用3～4个疗程。',
'静脉注射速度过快可致恶心、心动过速、头晕、口唇发麻，一般10～15分钟消失；偶见过敏反应，如皮疹、寒战、发热，甚至过敏性休克、剥脱性皮炎。',
'对本品过敏者禁用；严重肝功能不全者禁用。',
'静脉注射须缓慢（5分钟以上）；过敏体质者慎用，一旦发生过敏反应应立即停药并抗过敏治疗；用药期间监测尿中金属排出量及肝肾功能；不宜用于铁、镉、硒中毒（可形成毒性更大的络合物）。',
'过量可致恶心、心动过速、抽搐等，应停药并对症处理。',
'孕妇及哺乳期妇女用药应权衡利弊。',
'儿童用量按体重计算，与成人相同，须在医师指导下使用。',
'老年人可按成人剂量使用，注意肝肾功能。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011806', 357);

-- 358 依地酸钙钠
INSERT INTO XYIndex (ID, GenericName) VALUES (358, '依地酸钙钠');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (358, '依地酸钙钠', 'ydsgn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (358,
'化学药品说明书',
'注射液：5ml:1g' || CHAR(13) || CHAR(10) || '片剂：0.5g',
'注射液为无色澄明液体；片剂为白色片。',
'主要成分为依地酸钙钠（乙二胺四乙酸二钠钙）。',
'络合剂，能与多种二价和三价金属离子（尤其铅）络合，形成稳定的可溶性络合物，经尿排出；对铅中毒疗效最好，对钴、铜、铬、镉、锰及放射性元素中毒也有效，对汞、砷中毒无效。',
'口服吸收差（不足5%），多采用注射；静脉注射后分布于细胞外液，不易进入细胞内，不易透过血脑屏障；消除半衰期约20～60分钟，1小时内约50%、24小时内约95%以原形经尿排出。',
'铅中毒的首选解毒药；亦用于钴、铜、铬、镉、锰及放射性元素（如镭、钚、铀、钍等）中毒。',
'静脉滴注：成人一日1g，加入5%葡萄糖注射液250～500ml中，4～8小时内滴完，连续用药3日，停药4日为一疗程，一般可连续3～5个疗程。肌内注射：一次0.5g，加1%盐酸普鲁卡因注射液2ml，一日1次。铅移动试验：一次1g静脉滴注或肌内注射，留24小时尿测定铅排出量。',
'头晕、前额痛、食欲减退、恶心、乏力；大剂量可致肾小管损伤、蛋白尿、血尿，严重者肾功能衰竭；可引起锌等微量元素缺乏；少数患者有类组胺反应（鼻黏膜充血、流泪、打喷嚏）；静脉注射过快可致血栓性静脉炎。',
'少尿、无尿及肾功能不全者禁用；对本品过敏者禁用。',
'用药期间定期检查尿常规和肾功能，出现管型、蛋白尿、血尿应立即停药；一般不宜长期连续使用；铅脑病患者宜与二巯丙醇合用，并注意颅内压增高；静脉滴注速度不宜过快。',
'过量可致肾小管坏死及急性肾功能衰竭，应停药并对症处理，必要时血液透析。',
'孕妇用药应权衡利弊（妊娠B类）。哺乳期妇女慎用。',
'儿童一日按体重25mg/kg（或1g/m²），分2次静脉滴注或肌内注射，用法同成人。',
'老年人肾功能减退，应减量并监测肾功能。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011806', 358);

-- 359 氟马西尼
INSERT INTO XYIndex (ID, GenericName) VALUES (359, '氟马西尼');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (359, '氟马西尼', 'fmxn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (359,
'化学药品说明书',
'注射液：2ml:0.2mg、5ml:0.5mg、10ml:1mg',
'本品为无色澄明液体。',
'主要成分为氟马西尼，为苯二氮䓬受体拮抗剂。',
'竞争性阻断苯二氮䓬受体，逆转苯二氮䓬类药物的中枢镇静、催眠、抗惊厥、肌松及呼吸抑制作用；对巴比妥类、阿片类、乙醇等所致的中枢抑制无效。',
'静脉注射后1～2分钟起效，作用持续约1小时（短于多数苯二氮䓬类）；消除半衰期约50～60分钟，在肝内代谢，经肾排泄。',
'逆转苯二氮䓬类药物所致的中枢镇静作用，如终止用苯二氮䓬类诱导和维持的全身麻醉、麻醉后苏醒；苯二氮䓬类药物过量中毒的诊断和治疗；重症监护中需中断苯二氮䓬类镇静的情况。',
'静脉注射。终止麻醉：起始剂量0.2mg，15秒内注射完毕，如60秒内未达到所需清醒程度，可重复注射0.1mg，必要时每隔60秒重复，总量一般不超过1mg，常用量0.3～0.6mg。苯二氮䓬类过量：首剂0.3mg，如60秒内未达到要求，可重复给药直至患者清醒或总量达2mg；如再度出现嗜睡，可静脉滴注每小时0.1～0.4mg。',
'恶心、呕吐、焦虑、激动、出汗、面部潮红、头痛、视物模糊；快速注射可致焦虑、心悸；长期使用苯二氮䓬类者可诱发戒断症状及癫痫发作；偶见心律失常。',
'对本品过敏者禁用；使用苯二氮䓬类控制可能危及生命的情况（如颅内压或癫痫持续状态）者禁用；严重抗抑郁药（三环类）中毒者禁用。',
'作用时间短于多数苯二氮䓬类，用药后应持续观察，防止再镇静；长期使用苯二氮䓬类或有癫痫病史者慎用，可诱发癫痫发作；混合药物中毒（尤其三环类抗抑郁药）时慎用；不能代替呼吸支持；肝功能不全者减量。',
'过量一般耐受良好，可诱发戒断症状，应对症处理。',
'孕妇用药应权衡利弊（妊娠C类），分娩期间胎儿苯二氮䓬类作用的逆转应慎重。哺乳期妇女慎用，用药后24小时内暂停哺乳。',
'1岁以上儿童逆转镇静：首剂0.01mg/kg（最大0.2mg），必要时每隔60秒重复0.01mg/kg，总量不超过0.05mg/kg或1mg。',
'老年人可按成人剂量使用，注意再镇静。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011806', 359);

-- 360 青霉胺
INSERT INTO XYIndex (ID, GenericName) VALUES (360, '青霉胺');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (360, '青霉胺', 'qma');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (360,
'化学药品说明书',
'片剂：0.125g' || CHAR(13) || CHAR(10) || '胶囊：0.125g',
'本品为白色片或胶囊，内容物为白色粉末。',
'主要成分为青霉胺（D-青霉胺），为青霉素代谢产物。',
'含巯基的络合剂，能络合铜、铁、汞、铅、砷等重金属形成稳定可溶的络合物经尿排出，对铜的络合作用尤强；能与胱氨酸形成易溶的混合二硫化物，减少胱氨酸尿结石；并有免疫调节作用，可用于类风湿关节炎；抑制胶原交联。',
'口服吸收约40%～70%，1～3小时达血药峰浓度；在肝内代谢，主要经肾排泄，消除半衰期约1～7.5小时。',
'肝豆状核变性（威尔逊病）；重金属（铅、汞、铜）中毒；胱氨酸尿症及其结石；其他药物治疗无效的严重活动性类风湿关节炎。',
'口服，宜空腹（餐前1小时或餐后2小时）服用。肝豆状核变性：一日1～1.5g，分3～4次服用，长期服用，症状改善后改为维持量一日0.75～1g。重金属中毒：一日1～1.5g，分3～4次服用，5～7日为一疗程。类风湿关节炎：开始一日0.125～0.25g，以后每1～2个月增加0.125g，一般一日0.5～0.75g，最大一日1g。用药前须做青霉素皮肤试验。',
'发生率较高：皮疹、瘙痒、发热、味觉减退、恶心、食欲减退；骨髓抑制（白细胞、血小板减少，再生障碍性贫血）；肾损害（蛋白尿、肾病综合征）；自身免疫性疾病（重症肌无力、天疱疮、系统性红斑狼疮样综合征、肺出血-肾炎综合征）；维生素B6缺乏。',
'对青霉素类过敏者禁用；孕妇禁用；肾功能不全者禁用；粒细胞缺乏症、再生障碍性贫血患者禁用；红斑狼疮、重症肌无力患者禁用；严重皮肤病患者禁用。',
'用药前做青霉素皮肤试验；用药期间定期检查血常规、尿常规及肝肾功能（前6个月每2周1次，以后每月1次）；长期使用应补充维生素B6；出现严重不良反应应停药；不宜与金制剂、抗疟药、免疫抑制剂、保泰松合用。',
'过量可致骨髓抑制、肾损害等加重，应停药并对症支持治疗。',
'可致胎儿结缔组织异常，孕妇禁用（肝豆状核变性孕妇是否继续用药须由专科医师权衡）。可分泌入乳汁，哺乳期妇女不宜使用。',
'儿童肝豆状核变性一日按体重20mg/kg，分2～3次服用；类风湿关节炎儿童用量须在医师指导下确定。',
'老年人对本品毒性较敏感，易出现皮疹和味觉减退，应减量并加强监测。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011806', 360);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010402', 360);
