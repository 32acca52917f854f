-- Western drugs, IDs 236 to 257: cardiovascular drugs (antianginal, antiarrhythmic, heart failure, antihypertensive, antishock) and respiratory drugs.
-- Each drug has one row in XYIndex, druginfo and XYDetail, and one or more rows in
-- CategoryLink (codes of the western tree).

-- 236 硝酸异山梨酯
INSERT INTO XYIndex (ID, GenericName) VALUES (236, '硝酸异山梨酯');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (236, '硝酸异山梨酯', 'xsyslz');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (236,
'化学药品说明书',
'片剂：5mg、10mg' || CHAR(13) || CHAR(10) || '缓释片：20mg、40mg' || CHAR(13) || CHAR(10) || '注射液：10ml:10mg' || CHAR(13) || CHAR(10) || '气雾剂：每揿1.25mg',
'片剂为白色片；注射液为无色澄明液体。',
'主要成分为硝酸异山梨酯，为硝酸酯类抗心绞痛药。',
'硝酸酯类药物，在血管平滑肌内释放一氧化氮，激活鸟苷酸环化酶，松弛血管平滑肌，以扩张静脉为主，减少回心血量，降低心脏前负荷及心肌耗氧量；亦扩张冠状动脉，改善缺血区供血。',
'舌下含服2～5分钟起效，作用持续1～2小时；口服15～40分钟起效，作用持续4～6小时；在肝内代谢为有活性的2-单硝酸异山梨酯和5-单硝酸异山梨酯，经肾排泄。',
'冠心病心绞痛的治疗和预防（舌下含服可用于急性发作）；与洋地黄、利尿药合用治疗慢性充血性心力衰竭；注射剂用于急性心肌梗死伴心力衰竭、不稳定型心绞痛。',
'预防心绞痛：口服一次5～10mg，一日2～3次，一日总量10～30mg，根据需要和耐受性调整；缓释片一次20～40mg，一日1～2次。急性发作：舌下含服一次5mg。静脉滴注：起始每小时1～2mg，根据疗效和血压调整，最大剂量每小时8～10mg。',
'头痛最常见，用药初期明显，继续用药可减轻；面部潮红、头晕、直立性低血压、反射性心动过速；偶见晕厥、恶心、皮疹；长期连续使用可产生耐药性。',
'对硝酸酯类过敏者禁用；急性循环衰竭（休克、循环性虚脱）、严重低血压（收缩压低于90mmHg）、急性心肌梗死伴低充盈压者禁用；肥厚型梗阻性心肌病、缩窄性心包炎、心包填塞者禁用；严重贫血、青光眼、颅内压增高者禁用；禁止与西地那非等磷酸二酯酶5抑制剂合用。',
'宜采用偏心给药法，每日保留8～12小时无药期以避免耐药；不可突然停药；用药初期或增量时可出现直立性低血压，应坐位或卧位服药；饮酒可加重低血压；注射液应使用非聚氯乙烯输液器。',
'过量可致严重低血压、反射性心动过速、头痛、晕厥，甚至高铁血红蛋白血症。应平卧抬高下肢、补液，必要时给予升压药；高铁血红蛋白血症可用亚甲蓝。',
'孕妇用药应权衡利弊（妊娠C类）。是否分泌入乳汁尚不明确，哺乳期妇女慎用。',
'儿童用药的安全性和有效性尚未确立。',
'老年人对低血压反应敏感，应从小剂量开始。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010701', 236);

-- 237 地尔硫䓬
INSERT INTO XYIndex (ID, GenericName) VALUES (237, '地尔硫䓬');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (237, '地尔硫䓬', 'delz');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (237,
'化学药品说明书',
'盐酸地尔硫䓬片：30mg' || CHAR(13) || CHAR(10) || '缓释片：90mg' || CHAR(13) || CHAR(10) || '缓释胶囊：90mg' || CHAR(13) || CHAR(10) || '注射用盐酸地尔硫䓬：10mg、50mg',
'片剂为白色或类白色片；注射用粉末为白色冻干块状物或粉末。',
'主要成分为盐酸地尔硫䓬，为苯硫氮䓬类钙通道阻滞剂。',
'非二氢吡啶类钙通道阻滞剂，阻滞心肌和血管平滑肌细胞钙内流，扩张冠状动脉及外周血管，解除冠脉痉挛，减慢心率，抑制窦房结自律性和房室结传导，降低心肌耗氧量。',
'口服吸收完全，首过效应明显，生物利用度约40%；普通片2～3小时达血药峰浓度，消除半衰期约3.5小时；在肝内经CYP3A4代谢，并抑制CYP3A4。',
'冠状动脉痉挛引起的心绞痛和劳力型心绞痛；轻、中度高血压；注射剂用于室上性心动过速、心房颤动或心房扑动时暂时控制心室率、手术时异常高血压的急救处置、高血压急症及不稳定型心绞痛。',
'口服：心绞痛起始一次30mg，一日3～4次，餐前及睡前服用，每1～2日增加一次剂量，直至获得最佳疗效，平均剂量一日90～360mg；缓释制剂一次90mg，一日1～2次。静脉注射（室上性心动过速）：单次10mg，约3分钟缓慢注射，必要时15分钟后可重复，须在心电监护下进行。静脉滴注：手术时异常高血压及高血压急症每分钟5～15μg/kg，根据血压调整；不稳定型心绞痛每分钟1～5μg/kg。',
'水肿、头痛、头晕、乏力、恶心、皮疹；窦性心动过缓、房室传导阻滞、低血压；偶见氨基转移酶升高；罕见严重皮肤反应。',
'病态窦房结综合征（未安装起搏器）、二或三度房室传导阻滞（未安装起搏器）患者禁用；收缩压低于90mmHg者禁用；急性心肌梗死伴肺淤血者禁用；严重充血性心力衰竭者禁用；对本品过敏者禁用；注射剂禁用于预激综合征伴心房颤动或扑动、室性心动过速者；孕妇禁用。',
'与β受体阻滞剂合用应谨慎，可加重心动过缓和传导阻滞；用药期间监测心率、血压和心电图；肝肾功能不全者慎用；为CYP3A4抑制剂，可升高他汀类、环孢素、卡马西平等药物的血药浓度。',
'过量可致心动过缓、房室传导阻滞、低血压及心力衰竭。应洗胃、给予活性炭，心动过缓用阿托品或临时起搏，低血压用升压药及钙剂。',
'动物试验有致畸作用，孕妇禁用。可分泌入乳汁，哺乳期妇女用药应停止哺乳。',
'儿童用药的安全性和有效性尚未确立。',
'老年人应从小剂量开始，注意心动过缓和传导阻滞。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010701', 237);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010702', 237);

-- 238 美西律
INSERT INTO XYIndex (ID, GenericName) VALUES (238, '美西律');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (238, '美西律', 'mxl');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (238,
'化学药品说明书',
'盐酸美西律片：50mg、100mg' || CHAR(13) || CHAR(10) || '胶囊：50mg、100mg',
'本品为白色片或胶囊。',
'主要成分为盐酸美西律，为Ⅰb类抗心律失常药。',
'Ⅰb类抗心律失常药，结构与利多卡因相似，抑制心肌细胞钠内流，降低动作电位0相除极速度，缩短浦肯野纤维的有效不应期；对室性心律失常有效；亦有局部麻醉作用。',
'口服吸收良好，生物利用度约90%，2～3小时达血药峰浓度；血浆蛋白结合率约50%～60%，消除半衰期约10～12小时，在肝内代谢，约10%以原形经肾排泄，酸性尿时排泄加快。',
'慢性室性心律失常，如室性期前收缩、室性心动过速。',
'口服。首次200～300mg，必要时2小时后再服100～200mg；一般维持量一日400～800mg，分2～3次服用；成人极量一日1200mg，分次服用。宜与食物同服以减轻胃肠道反应。',
'胃肠道反应（恶心、呕吐、上腹不适）最常见；神经系统反应如头晕、震颤、共济失调、眼球震颤、视物模糊、感觉异常；可致心动过缓、低血压、心律失常加重；偶见皮疹、氨基转移酶升高、白细胞减少。',
'心源性休克及有二或三度房室传导阻滞、病态窦房结综合征（未安装起搏器）者禁用；对本品过敏者禁用。',
'警示：心律失常抑制试验（CAST）中，心肌梗死后（6日～2年）伴无症状非致命性室性期前收缩的患者使用Ⅰc类抗心律失常药恩卡尼或氟卡尼，其死亡率和非致死性心脏骤停发生率明显高于安慰剂组（7.7%比3.0%）。本品（Ⅰb类）未在CAST中研究，但鉴于此结果及其他Ⅰ类抗心律失常药的资料，本品仅用于经评估为危及生命的室性心律失常，不用于无症状的室性期前收缩或非危及生命的室性心律失常。用药期间监测心电图、血压和肝功能；低血压、严重充血性心力衰竭、肝功能不全者慎用；有效血药浓度与中毒浓度接近，剂量不宜过大；与其他抗心律失常药合用可使作用和毒性相加。',
'过量可致恶心、低血压、窦性心动过缓、房室传导阻滞、惊厥及心搏骤停，应停药、洗胃并对症支持治疗，必要时临时起搏，酸化尿液可促进排泄。',
'孕妇用药应权衡利弊（妊娠C类）。可分泌入乳汁，哺乳期妇女用药应停止哺乳。',
'儿童用药的安全性和有效性尚未确立。',
'老年人应监测肝功能及心电图，从小剂量开始。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010702', 238);

-- 239 维拉帕米
INSERT INTO XYIndex (ID, GenericName) VALUES (239, '维拉帕米');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (239, '维拉帕米', 'wlpm');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (239,
'化学药品说明书',
'盐酸维拉帕米片：40mg' || CHAR(13) || CHAR(10) || '缓释片：120mg、240mg' || CHAR(13) || CHAR(10) || '注射液：2ml:5mg',
'片剂为白色糖衣片或薄膜衣片；注射液为无色澄明液体。',
'主要成分为盐酸维拉帕米，为苯烷胺类钙通道阻滞剂。',
'非二氢吡啶类钙通道阻滞剂（Ⅳ类抗心律失常药），抑制窦房结和房室结的钙内流，减慢房室结传导，延长其有效不应期，可终止房室结折返性心动过速并减慢房颤时心室率；扩张冠状动脉和外周血管，降低心肌耗氧量。',
'口服吸收90%以上，首过效应明显，生物利用度约20%～35%；普通片1～2小时达血药峰浓度，消除半衰期约3～7小时；静脉注射后1～5分钟起效；在肝内代谢，主要经肾排泄。',
'阵发性室上性心动过速的转复；心房颤动、心房扑动时控制心室率（预激综合征除外）；各型心绞痛；原发性高血压；肥厚型心肌病。',
'口服：心绞痛和心律失常一次40～80mg，一日3～4次，按需可逐日或每周增加剂量，一日总量一般不超过480mg；高血压缓释片一次120～240mg，一日1～2次。静脉注射：一次5～10mg（0.075～0.15mg/kg），于至少2分钟内缓慢注射，如无效15～30分钟后可再给5～10mg。',
'便秘最常见；头痛、头晕、面部潮红、踝部水肿；心动过缓、房室传导阻滞、低血压；静脉注射可致严重心动过缓、心搏停止；偶见氨基转移酶升高、牙龈增生。',
'严重左心室功能不全、心源性休克、低血压（收缩压低于90mmHg）者禁用；病态窦房结综合征、二或三度房室传导阻滞（已安装起搏器者除外）者禁用；预激综合征或LGL综合征伴心房颤动或扑动者禁用；对本品过敏者禁用；静脉用药禁用于室性心动过速及正在静脉使用β受体阻滞剂者。',
'与β受体阻滞剂、地高辛合用须谨慎；肝功能不全者减量；用药期间监测心率、血压及心电图；静脉注射须在心电监护下进行；可升高地高辛、卡马西平、环孢素、他汀类等药物血药浓度；葡萄柚汁可升高其血药浓度。',
'过量可致低血压、心动过缓、房室传导阻滞、心搏停止。应洗胃、给予活性炭，静脉给予钙剂、阿托品、异丙肾上腺素或升压药，必要时临时起搏。',
'可透过胎盘，孕妇用药应权衡利弊（妊娠C类）。可分泌入乳汁，哺乳期妇女用药应停止哺乳。',
'儿童口服一日4～8mg/kg，分3次；静脉注射：1岁以下0.1～0.2mg/kg，1～15岁0.1～0.3mg/kg（一次不超过5mg），须在心电监护下缓慢注射。新生儿及婴儿静脉注射可致严重心动过缓和低血压，应慎用。',
'老年人清除减慢，应从小剂量开始，静脉注射时间应延长至3分钟以上。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010702', 239);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010701', 239);

-- 240 去乙酰毛花苷
INSERT INTO XYIndex (ID, GenericName) VALUES (240, '去乙酰毛花苷');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (240, '去乙酰毛花苷', 'qyxmhg');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (240,
'化学药品说明书',
'注射液：2ml:0.4mg',
'本品为无色澄明液体。',
'主要成分为去乙酰毛花苷（西地兰），为速效强心苷。',
'速效强心苷，抑制心肌细胞膜Na+-K+-ATP酶，使细胞内钙增加而增强心肌收缩力；增强迷走神经张力，减慢心率及房室结传导。作用较地高辛快，蓄积性小。',
'静脉注射后10～30分钟起效，1～3小时达最大效应，作用维持2～5日；消除半衰期约33～36小时，主要以原形经肾排泄。',
'急性和慢性心力衰竭，尤适用于伴快速心室率的心房颤动所致的心力衰竭；控制心房颤动、心房扑动的心室率；终止室上性心动过速。',
'静脉注射，用5%葡萄糖注射液稀释后缓慢注射。成人常用量：首剂0.4～0.6mg，以后每2～4小时可再给0.2～0.4mg，总量1～1.6mg。',
'洋地黄中毒表现：恶心、呕吐、食欲减退；心律失常（室性期前收缩二联律、房室传导阻滞、房性心动过速伴传导阻滞、室性心动过速）；视觉异常（黄视、绿视）；头痛、乏力、精神错乱。',
'任何强心苷制剂中毒者禁用；室性心动过速、心室颤动者禁用；梗阻性肥厚型心肌病（若伴收缩功能不全或心房颤动仍可考虑）禁用；预激综合征伴心房颤动或扑动者禁用；二度以上房室传导阻滞者禁用；禁止与钙注射剂合用。',
'近期（2周内）用过洋地黄类者应减量，以防中毒；低钾血症、低镁血症、高钙血症、甲状腺功能减退、急性心肌梗死、肾功能不全者易中毒，应慎用；用药期间监测心电图、血钾和肾功能；不宜与钙剂静脉合用。',
'过量可致严重心律失常及高钾血症。应立即停药，监测心电图和血钾；低钾者补钾（有房室传导阻滞者除外），快速性室性心律失常可用利多卡因或苯妥英钠，缓慢性心律失常用阿托品或临时起搏；严重中毒可用地高辛特异性抗体。',
'可透过胎盘，孕妇用药应权衡利弊（妊娠C类）。可分泌入乳汁，哺乳期妇女慎用。',
'儿童按体重计算饱和量：早产儿和足月新生儿或肾功能减退、心肌炎患儿0.022mg/kg，2周～3岁0.025mg/kg，分2～3次间隔3～4小时静脉注射。',
'老年人肾功能减退，对强心苷敏感，易中毒，应减量并监测心电图和血钾。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010703', 240);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010702', 240);

-- 241 硝普钠
INSERT INTO XYIndex (ID, GenericName) VALUES (241, '硝普钠');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (241, '硝普钠', 'xpn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (241,
'化学药品说明书',
'注射用硝普钠：50mg',
'本品为淡红棕色粉末或疏松块状物。',
'主要成分为硝普钠（亚硝基铁氰化钠）。',
'强效速效血管扩张药，释放一氧化氮，直接松弛小动脉和静脉平滑肌，降低外周阻力和心脏前后负荷，迅速降压，并改善心力衰竭患者的心排血量。',
'静脉滴注后立即起效，1～2分钟达最大降压效应，停止滴注后1～10分钟血压回升；在体内代谢为氰化物，再在肝内转化为硫氰酸盐，经肾排泄，硫氰酸盐消除半衰期约3日（肾功能不全时延长）。',
'高血压急症（如高血压危象、高血压脑病、恶性高血压、嗜铬细胞瘤手术前后阵发性高血压）的紧急降压；外科麻醉期间控制性降压；急性心力衰竭（包括急性肺水肿），尤其伴高血压者。',
'静脉滴注，须用输液泵精确控制滴速。临用前以5%葡萄糖注射液溶解稀释，避光。成人开始每分钟0.5μg/kg，根据血压每5分钟逐渐调整，常用量每分钟3μg/kg，极量每分钟10μg/kg；总量为3.5mg/kg。',
'血压下降过快可致恶心、呕吐、出汗、头痛、心悸、不安、肌肉抽搐；长期或大剂量使用可致硫氰酸盐中毒（乏力、耳鸣、定向障碍、精神症状）及氰化物中毒（代谢性酸中毒、心律失常）；偶见甲状腺功能减退。',
'代偿性高血压（如动静脉分流或主动脉缩窄）者禁用；对本品过敏者禁用。',
'溶液须新鲜配制并避光，溶液的保存与应用不应超过24小时，变色（蓝、绿或暗红色）后不可使用；应在重症监护条件下使用，持续监测血压；连续使用超过48～72小时应监测血浆氰化物或硫氰酸盐浓度；肝肾功能不全、甲状腺功能减退、维生素B12缺乏者慎用；停药应逐渐减量。',
'过量可致严重低血压和氰化物中毒。应立即减量或停药，低血压者平卧并补液；氰化物中毒可给予亚硝酸钠、硫代硫酸钠等解毒剂，硫氰酸盐蓄积可行血液透析。',
'孕妇用药应权衡利弊，可致胎儿氰化物蓄积（妊娠C类）。哺乳期妇女用药应停止哺乳。',
'儿童每分钟1.4μg/kg，按疗效逐渐调整，须在严密监护下使用。',
'老年人对降压作用敏感，且肾功能减退，应从小剂量开始并严密监测。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H01070405', 241);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010703', 241);

-- 242 酚妥拉明
INSERT INTO XYIndex (ID, GenericName) VALUES (242, '酚妥拉明');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (242, '酚妥拉明', 'ftlm');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (242,
'化学药品说明书',
'甲磺酸酚妥拉明注射液：1ml:5mg、1ml:10mg' || CHAR(13) || CHAR(10) || '注射用甲磺酸酚妥拉明：10mg',
'本品为无色或微黄色澄明液体，或白色疏松块状物。',
'主要成分为甲磺酸酚妥拉明，为短效非选择性α受体阻滞剂。',
'竞争性阻断α1和α2肾上腺素受体，扩张小动脉和静脉，降低外周阻力，使血压下降；反射性兴奋交感神经，使心率加快、心肌收缩力增强；可对抗儿茶酚胺的缩血管作用。',
'静脉注射后1～2分钟起效，作用持续10～15分钟；肌内注射后15～20分钟起效，维持30～45分钟；在肝内代谢，约13%以原形经肾排泄。',
'嗜铬细胞瘤所致高血压发作的诊断及治疗（包括手术前准备和手术中控制血压）；去甲肾上腺素静脉外渗的局部浸润处理；左心室衰竭（心力衰竭时降低后负荷）；亦用于感染性休克的辅助治疗。',
'嗜铬细胞瘤术前或术中控制血压：静脉注射2～5mg，必要时可重复，或以每分钟0.5～1mg静脉滴注。防止皮肤坏死：去甲肾上腺素外渗时于12小时内以5～10mg溶于10ml氯化钠注射液中局部浸润。心力衰竭：静脉滴注每分钟0.17～0.4mg。',
'直立性低血压、心动过速、心律失常、心绞痛；鼻塞、面部潮红、恶心、呕吐、腹泻；偶见心肌梗死、脑血管痉挛及严重低血压。',
'严重动脉硬化、心绞痛、心肌梗死或有心肌梗死病史、冠状动脉供血不足者禁用；低血压、胃炎、胃及十二指肠溃疡患者禁用；肾功能不全者禁用；对本品及亚硫酸盐过敏者禁用。',
'用药期间监测血压和心率；如出现严重低血压，可用去甲肾上腺素升压，不可使用肾上腺素；与拟交感胺类药物、胍乙啶合用应注意相互作用。',
'过量可致严重低血压、心动过速、心律失常、休克。应平卧、补液，必要时静脉滴注去甲肾上腺素，禁用肾上腺素。',
'孕妇用药应权衡利弊（妊娠C类）。哺乳期妇女慎用。',
'儿童嗜铬细胞瘤术前或术中：静脉注射一次0.1mg/kg（或3mg/m²），必要时可重复。',
'老年人对降压作用敏感，可能发生体温过低，应慎用并从小剂量开始。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H01070405', 242);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010705', 242);

-- 243 哌唑嗪
INSERT INTO XYIndex (ID, GenericName) VALUES (243, '哌唑嗪');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (243, '哌唑嗪', 'pzq');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (243,
'化学药品说明书',
'盐酸哌唑嗪片：0.5mg、1mg、2mg',
'本品为白色片。',
'主要成分为盐酸哌唑嗪，为选择性α1受体阻滞剂。',
'选择性阻断突触后α1肾上腺素受体，扩张小动脉和静脉，降低外周阻力和心脏前负荷而降压，对心率影响小；可松弛前列腺和膀胱颈平滑肌，改善排尿困难；对血脂有轻度有利影响。',
'口服吸收良好，生物利用度约60%，1～3小时达血药峰浓度；血浆蛋白结合率约97%，消除半衰期约2～3小时；主要在肝内代谢，经胆汁排泄。',
'轻、中度高血压（常与其他降压药合用）；充血性心力衰竭的辅助治疗；亦可用于良性前列腺增生引起的排尿困难。',
'口服。首剂0.5mg，睡前服用（防止首剂现象）；以后一次0.5～1mg，一日2～3次，逐渐按疗效调整为一日6～15mg，分2～3次服用；一日剂量超过20mg后疗效不再明显增加。',
'首剂现象：首次用药后30～90分钟可出现严重直立性低血压、眩晕、心悸甚至晕厥，多见于首剂1mg以上、低钠饮食或合用β受体阻滞剂者；其他有头晕、头痛、嗜睡、乏力、心悸、恶心、水肿、鼻塞；偶见尿频、尿失禁、阴茎异常勃起。',
'对本品或其他喹唑啉类过敏者禁用。',
'首剂及加量时宜从小剂量开始并于睡前服用，服药后应卧床；剧烈运动、高温、饮酒可加重直立性低血压；心绞痛、肾功能不全者慎用；白内障手术中可致虹膜松弛综合征，术前应告知医师。',
'过量可致严重低血压、嗜睡、反射减弱。应平卧、抬高下肢、补液，必要时给予升压药。',
'孕妇用药应权衡利弊（妊娠C类）。可少量分泌入乳汁，哺乳期妇女慎用。',
'儿童用药的安全性和有效性尚未确立，确需使用时应在医师指导下从小剂量开始。',
'老年人对直立性低血压敏感，应从小剂量开始，缓慢加量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H01070405', 243);

-- 244 拉贝洛尔
INSERT INTO XYIndex (ID, GenericName) VALUES (244, '拉贝洛尔');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (244, '拉贝洛尔', 'lble');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (244,
'化学药品说明书',
'盐酸拉贝洛尔片：50mg、100mg' || CHAR(13) || CHAR(10) || '注射液：5ml:25mg、10ml:50mg',
'片剂为白色或类白色片或薄膜衣片；注射液为无色澄明液体。',
'主要成分为盐酸拉贝洛尔，为兼有α1和β受体阻滞作用的降压药。',
'选择性阻断α1受体和非选择性阻断β受体（β阻断作用约为α阻断作用的3～7倍），降低外周阻力而降压，对心率和心排血量影响较小；对肾血流量无明显影响。',
'口服吸收完全，首过效应明显，生物利用度约25%；1～2小时达血药峰浓度，消除半衰期约6～8小时；静脉注射后5分钟内起效。主要在肝内葡萄糖醛酸化，经肾排泄。',
'各种类型高血压，包括妊娠期高血压及伴心绞痛的高血压；注射剂用于高血压急症。',
'口服：开始一次100mg，一日2～3次，2～3日后根据需要加量，常用维持量一次200～400mg，一日2次，餐后服用；极量一日2400mg。静脉注射：一次25～50mg，加10%葡萄糖注射液20ml，于5～10分钟内缓慢推注，如降压效果不理想可于15分钟后重复一次，总剂量不超过200mg。静脉滴注：每分钟1～4mg，血压降至满意后改为口服。',
'头晕、乏力、恶心、胃肠道不适、鼻塞；直立性低血压（尤其静脉给药时）；头皮刺麻感；偶见支气管痉挛、心动过缓、肝功能损害。',
'支气管哮喘、心源性休克、二或三度房室传导阻滞、重度或急性心力衰竭、窦性心动过缓患者禁用；对本品过敏者禁用；脑出血患者禁用（注射剂）。',
'静脉给药时患者应保持卧位，用药后需平卧3小时以上，防止直立性低血压；慢性阻塞性肺疾病、糖尿病、肝功能不全者慎用；用药期间监测血压、心率及肝功能；不宜突然停药。',
'过量可致严重低血压、心动过缓，应平卧、补液，心动过缓用阿托品，低血压用去甲肾上腺素等升压药。',
'可用于妊娠期高血压的治疗（妊娠C类），应监测胎儿及新生儿心率、血糖。少量分泌入乳汁，哺乳期妇女慎用。',
'儿童用药的安全性和有效性尚未确立。',
'老年人应从小剂量开始，注意直立性低血压。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H01070404', 244);

-- 245 阿替洛尔
INSERT INTO XYIndex (ID, GenericName) VALUES (245, '阿替洛尔');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (245, '阿替洛尔', 'atle');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (245,
'化学药品说明书',
'片剂：12.5mg、25mg、50mg、100mg',
'本品为白色片。',
'主要成分为阿替洛尔，为选择性β1受体阻滞剂。',
'选择性β1受体阻滞剂，无内在拟交感活性和膜稳定作用；减慢心率，降低心肌收缩力和心排血量，减少肾素释放，从而降压、减少心肌耗氧量并抗心律失常。',
'口服吸收约50%，2～4小时达血药峰浓度；水溶性高，不易透过血脑屏障，血浆蛋白结合率低，消除半衰期约6～7小时；主要以原形经肾排泄，肾功能不全时半衰期延长。',
'高血压、心绞痛、心肌梗死；室上性快速性心律失常。',
'口服。成人开始一次6.25～12.5mg，一日2次，按需要及耐受量渐增至一日50～200mg。肌酐清除率低于35ml/min者应减量。',
'心动过缓、低血压、四肢冰冷；乏力、头晕、失眠、多梦、抑郁；胃肠道不适；可诱发或加重支气管痉挛（大剂量时选择性减弱）、心力衰竭；可掩盖低血糖症状。',
'二或三度房室传导阻滞、病态窦房结综合征、严重窦性心动过缓、心源性休克、未控制的心力衰竭者禁用；对本品过敏者禁用。',
'不可骤然停药，长期使用后应在1～2周内逐渐减量，以免诱发心绞痛或心肌梗死；支气管哮喘、慢性阻塞性肺疾病、糖尿病、甲状腺功能亢进、外周血管疾病、肾功能不全者慎用；麻醉前应告知医师。',
'过量可致心动过缓、低血压、支气管痉挛、心力衰竭。应洗胃，心动过缓静脉注射阿托品，必要时异丙肾上腺素或临时起搏，低血压给予升压药，支气管痉挛用β2受体激动剂或氨茶碱；可经血液透析清除。',
'可透过胎盘，妊娠期使用可致胎儿生长受限，孕妇用药应权衡利弊（妊娠D类）。可分泌入乳汁，哺乳期妇女慎用，应观察乳儿有无心动过缓。',
'儿童用药经验有限，如需使用应从小剂量开始，一次0.25～0.5mg/kg，一日2次，并严密观察。',
'老年人肾功能减退，应减量并监测心率和血压。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H01070404', 245);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010701', 245);

-- 246 肾上腺素
INSERT INTO XYIndex (ID, GenericName) VALUES (246, '肾上腺素');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (246, '肾上腺素', 'ssxs');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (246,
'化学药品说明书',
'盐酸肾上腺素注射液：0.5ml:0.5mg、1ml:1mg',
'本品为无色或几乎无色的澄明液体，遇光或空气易氧化变色。',
'主要成分为盐酸肾上腺素，为α和β肾上腺素受体激动剂。',
'兼有α和β受体激动作用：兴奋心脏β1受体，使心肌收缩力增强、心率加快、心排血量增加；激动α1受体使皮肤、黏膜及内脏血管收缩；激动β2受体松弛支气管平滑肌、扩张骨骼肌和冠状血管，并抑制肥大细胞释放过敏介质。',
'口服无效；皮下注射因局部血管收缩吸收缓慢，6～15分钟起效，作用维持1～2小时；肌内注射吸收较快；静脉注射立即起效，作用维持数分钟；在体内迅速被儿茶酚氧位甲基转移酶和单胺氧化酶代谢。',
'过敏性休克的首选抢救药物；心搏骤停的抢救；支气管哮喘急性发作；与局部麻醉药合用延长其作用时间；鼻黏膜和齿龈出血的局部止血。',
'过敏性休克：成人大腿中部外侧肌内注射0.3～0.5mg（1mg/ml溶液），必要时每5～15分钟重复；严重者可在监护下以0.1mg/ml稀释液缓慢静脉注射或静脉滴注。心搏骤停：静脉注射一次1mg，每3～5分钟重复1次。支气管哮喘：皮下注射一次0.25～0.5mg。成人常用量皮下注射一次0.25～1mg；极量：皮下注射一次1mg。',
'心悸、心动过速、血压升高、头痛、焦虑、震颤、出汗、面色苍白；可致心律失常（严重者心室颤动）、心绞痛；剂量过大或静脉注射过快可致血压骤升、脑出血、肺水肿；局部注射可致组织坏死。',
'高血压、器质性心脏病、冠状动脉疾病、心源性哮喘、糖尿病、甲状腺功能亢进、洋地黄中毒、外伤性及出血性休克患者禁用；与氯丙嗪等吩噻嗪类同用时禁用（可致血压下降）。以上禁忌在过敏性休克和心搏骤停等危及生命的抢救中为相对禁忌。',
'静脉给药须稀释并在心电、血压监护下进行；避免注入手指、足趾、耳、鼻等末梢部位；与全麻药（如氟烷）、强心苷合用易致心律失常；变色或有沉淀时不可使用；老年人慎用。',
'过量可致严重高血压、脑出血、心律失常、肺水肿。应立即停药，给予快速起效的α受体阻滞剂（如酚妥拉明）及β受体阻滞剂对症处理。',
'可透过胎盘，孕妇除抢救过敏性休克等危急情况外应慎用（妊娠C类）。可分泌入乳汁，哺乳期妇女慎用。',
'过敏性休克：儿童肌内注射一次0.01mg/kg（最大0.3～0.5mg），必要时每5～15分钟重复。心搏骤停：静脉或骨髓腔注射一次0.01mg/kg，每3～5分钟重复。',
'老年人对本品敏感，易诱发心律失常和心肌缺血，非急救用途时应慎用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010705', 246);

-- 247 去甲肾上腺素
INSERT INTO XYIndex (ID, GenericName) VALUES (247, '去甲肾上腺素');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (247, '去甲肾上腺素', 'qjssxs');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (247,
'化学药品说明书',
'重酒石酸去甲肾上腺素注射液：1ml:2mg、2ml:10mg',
'本品为无色或几乎无色的澄明液体，遇光和空气易变质。',
'主要成分为重酒石酸去甲肾上腺素，为α受体激动剂（兼弱β1作用）。',
'强烈激动α受体，使全身小动脉和小静脉收缩（冠状动脉除外），外周阻力增加，血压升高；对β1受体有较弱激动作用，使心肌收缩力增强；血压升高可反射性减慢心率。',
'口服无效，皮下注射吸收差且易致局部坏死，临床采用静脉滴注；静脉滴注后立即起效，停止滴注后作用仅维持1～2分钟；在体内迅速被代谢，经肾排泄。',
'各种休克（如感染性休克、心源性休克）的升压，特别是血管扩张性休克；急性低血压状态；上消化道出血时口服局部止血（稀释后）。',
'静脉滴注，用5%葡萄糖注射液或葡萄糖氯化钠注射液稀释，按去甲肾上腺素计，成人开始以每分钟8～12μg速度滴注，调整滴速使血压升至理想水平；维持量每分钟2～4μg。宜经中心静脉给药，并使用输液泵。',
'药液外漏可致局部组织缺血坏死；长时间或大剂量使用可致肾血管剧烈收缩而少尿、无尿及肾实质损伤；可致心律失常、头痛、血压过高；停药过快可致血压骤降。',
'可卡因中毒及心动过速患者禁用；高血压、动脉硬化、无尿患者禁用；对本品过敏者禁用。',
'使用前应尽量补足血容量；滴注期间监测血压、心率和尿量（每小时尿量应不少于25ml）；防止药液外漏，如发生外漏应及时用酚妥拉明5～10mg稀释后局部浸润；停药时应逐渐减量；缺氧、高碳酸血症、血栓形成患者慎用。',
'过量可致严重高血压、头痛、畏光、胸骨后疼痛、出汗、呕吐、反射性心动过缓。应减量或停药，必要时给予α受体阻滞剂。',
'可致子宫收缩和胎儿缺氧，孕妇用药应权衡利弊（妊娠C类）。哺乳期妇女慎用。',
'儿童开始按体重每分钟0.02～0.1μg/kg滴注，按需要调节滴速。',
'老年人长时间或大剂量使用可致心排血量减少，应慎用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010705', 247);

-- 248 异丙肾上腺素
INSERT INTO XYIndex (ID, GenericName) VALUES (248, '异丙肾上腺素');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (248, '异丙肾上腺素', 'ybssxs');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (248,
'化学药品说明书',
'盐酸异丙肾上腺素注射液：2ml:1mg',
'本品为无色或几乎无色的澄明液体，遇光和空气易变色。',
'主要成分为盐酸异丙肾上腺素，为非选择性β受体激动剂。',
'激动β1受体，使心率加快、心肌收缩力增强、房室传导加速、心排血量增加；激动β2受体使支气管平滑肌松弛、骨骼肌血管扩张，舒张压下降；对α受体几乎无作用。',
'静脉注射后立即起效，作用时间短暂，须持续静脉滴注；在体内被儿茶酚氧位甲基转移酶代谢，经肾排泄。',
'心源性或感染性休克（补足血容量后）；完全性房室传导阻滞、心搏骤停（已少用）；严重心动过缓。',
'静脉滴注：救治心搏骤停、二或三度房室传导阻滞、心动过缓，以0.5～1mg加入5%葡萄糖注射液200～300ml内缓慢滴注，每分钟0.5～2μg，根据心率调整滴速，使心率维持在每分钟60～70次。',
'心悸、心动过速、头痛、头晕、面部潮红、出汗、震颤；可致心律失常，严重者可致室性心动过速、心室颤动；心肌耗氧量增加可诱发心绞痛。',
'心绞痛、心肌梗死、甲状腺功能亢进、嗜铬细胞瘤患者禁用；洋地黄中毒所致的心动过速者禁用。',
'用药期间须持续心电监护，心率超过每分钟110次时应减慢滴速或停药；心律失常、高血压、糖尿病、冠状动脉供血不足者慎用；休克患者使用前应补足血容量。',
'过量可致快速性心律失常、心肌缺血、低血压。应停药并对症处理，必要时给予β受体阻滞剂。',
'孕妇用药应权衡利弊（妊娠C类）。哺乳期妇女慎用。',
'儿童静脉滴注按体重每分钟0.05～0.5μg/kg，根据心率调整，须在心电监护下使用。',
'老年人易发生心律失常和心肌缺血，应慎用并从小剂量开始。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010705', 248);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010702', 248);

-- 249 多巴胺
INSERT INTO XYIndex (ID, GenericName) VALUES (249, '多巴胺');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (249, '多巴胺', 'dba');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (249,
'化学药品说明书',
'盐酸多巴胺注射液：2ml:20mg',
'本品为无色澄明液体。',
'主要成分为盐酸多巴胺，为儿茶酚胺类血管活性药。',
'作用呈剂量依赖性：小剂量（每分钟0.5～2μg/kg）主要激动多巴胺受体，扩张肾、肠系膜血管；中等剂量（每分钟2～10μg/kg）激动β1受体，增强心肌收缩力，增加心排血量；大剂量（每分钟10μg/kg以上）激动α受体，使外周血管收缩、血压升高。',
'口服无效，静脉滴注后5分钟内起效，作用持续5～10分钟；在体内迅速被单胺氧化酶和儿茶酚氧位甲基转移酶代谢，半衰期约2分钟，代谢物经肾排泄。',
'心肌梗死、创伤、内毒素败血症、心脏手术、肾功能衰竭、充血性心力衰竭等引起的休克综合征；补足血容量后休克仍不能纠正者，尤其伴有心排血量减少、外周阻力正常或偏低者；洋地黄和利尿药无效的心功能不全。',
'静脉滴注，以5%葡萄糖注射液或0.9%氯化钠注射液稀释。成人开始每分钟1～5μg/kg，10分钟内以每分钟1～4μg/kg速度递增，以达到最大疗效；慢性顽固性心力衰竭每分钟0.5～2μg/kg逐渐递增；危重病例可先按每分钟5μg/kg滴注，然后以每分钟5～10μg/kg递增至20～50μg/kg。宜经大静脉给药并使用输液泵。',
'胸痛、呼吸困难、心悸、心律失常（尤其大剂量时）、全身软弱无力；头痛、恶心、呕吐；外渗可致局部组织坏死；长期大剂量可致外周血管收缩、肢端坏疽。',
'嗜铬细胞瘤患者禁用；快速性心律失常（如心室颤动）未纠正者禁用；对本品过敏者禁用。',
'使用前应补足血容量并纠正酸中毒；滴注期间监测血压、心率、心电图及尿量；防止药液外漏，如外漏可用酚妥拉明局部浸润；停药时应逐渐减量；正在使用或近期（2～3周内）用过单胺氧化酶抑制剂者，剂量应减为常用量的1/10；闭塞性血管病患者慎用。',
'过量可致血压过高、心律失常。应减慢滴速或停药，必要时给予短效α受体阻滞剂（如酚妥拉明）。',
'孕妇用药应权衡利弊（妊娠C类）。哺乳期妇女慎用。',
'儿童每分钟2～20μg/kg，根据血流动力学调整，须在严密监护下使用。',
'老年人应监测心律失常，慎用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010705', 249);

-- 250 多巴酚丁胺
INSERT INTO XYIndex (ID, GenericName) VALUES (250, '多巴酚丁胺');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (250, '多巴酚丁胺', 'dbfda');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (250,
'化学药品说明书',
'盐酸多巴酚丁胺注射液：2ml:20mg、5ml:250mg',
'本品为无色或几乎无色的澄明液体。',
'主要成分为盐酸多巴酚丁胺，为选择性β1受体激动剂。',
'主要激动心脏β1受体，增强心肌收缩力和心排血量，对心率影响较小；对β2及α受体作用弱，外周阻力变化不大；不激动多巴胺受体。',
'静脉滴注后1～2分钟起效，10分钟达高峰，半衰期约2分钟；在肝内代谢，经肾排泄。',
'器质性心脏病心肌收缩力下降引起的心力衰竭，包括心脏外科手术后所致的低排血量综合征，作为短期支持治疗。',
'静脉滴注，以5%葡萄糖注射液或0.9%氯化钠注射液稀释。成人每分钟2.5～10μg/kg，根据血流动力学调整；少数患者需每分钟20μg/kg以上，最大剂量一般不超过每分钟40μg/kg。',
'心悸、心率加快、血压升高、室性期前收缩；恶心、头痛、胸痛、气短；偶见低血压、低钾血症；长时间输注可产生耐受性。',
'梗阻性肥厚型心肌病患者禁用；对本品或亚硫酸盐过敏者禁用。',
'使用前应纠正低血容量；心房颤动患者使用前应先用洋地黄类控制心室率；用药期间监测血压、心率、心电图，必要时监测心排血量和肺毛细血管楔压；急性心肌梗死后使用应谨慎（可增加心肌耗氧量）。',
'过量可致心率明显加快、血压升高或降低、心律失常、心肌缺血。因半衰期短，一般停药或减量即可缓解，必要时给予β受体阻滞剂。',
'孕妇用药应权衡利弊（妊娠B类）。哺乳期妇女用药应停止哺乳。',
'儿童每分钟2.5～10μg/kg，须在严密监护下使用，儿童较易出现心率增快和血压升高。',
'老年人按成人剂量，注意心律失常。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010705', 250);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010703', 250);

-- 251 间羟胺
INSERT INTO XYIndex (ID, GenericName) VALUES (251, '间羟胺');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (251, '间羟胺', 'jqa');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (251,
'化学药品说明书',
'重酒石酸间羟胺注射液：1ml:10mg、5ml:50mg（按间羟胺计）',
'本品为无色澄明液体。',
'主要成分为重酒石酸间羟胺，为拟肾上腺素药。',
'主要激动α受体，对β1受体有较弱激动作用；也可促使去甲肾上腺素能神经末梢释放去甲肾上腺素而间接发挥作用。升压作用较去甲肾上腺素弱而持久，对肾血管收缩作用较弱，较少引起心律失常，可肌内注射。',
'静脉注射后1～2分钟起效，作用持续约20分钟；肌内注射后约10分钟起效，持续约1小时；皮下注射5～20分钟起效；在体内不被单胺氧化酶代谢，主要经胆汁和尿排泄。',
'防治椎管内阻滞麻醉时发生的急性低血压；出血、药物过敏、手术并发症及脑外伤或脑肿瘤合并休克所致的低血压的辅助对症治疗；心源性休克或败血症所致的低血压。',
'肌内或皮下注射：一次2～10mg（以间羟胺计），由于最大效应不是立即显现，重复用药前至少观察10分钟。静脉注射：初量0.5～5mg，继而静脉滴注。静脉滴注：15～100mg加入5%葡萄糖注射液或0.9%氯化钠注射液500ml中，调节滴速以维持合适血压。成人极量一次100mg（每分钟0.3～0.4mg）。',
'心律失常（尤其器质性心脏病患者）、头痛、眩晕、震颤、恶心、呕吐；血压升高过度可致急性肺水肿、心搏骤停；静脉外漏可致局部组织坏死；长期使用可产生快速耐受性。',
'与环丙烷、氟烷等麻醉药同用时禁用（可致心律失常）；对本品过敏者禁用。',
'血容量不足者应先纠正后再用；甲状腺功能亢进、高血压、充血性心力衰竭、糖尿病患者慎用；有蓄积作用，如用药后血压上升不明显，须观察10分钟以上再决定是否增量，以免血压骤升；避免药液外漏。',
'过量可致抽搐、严重高血压、严重心律失常。应停药，必要时静脉注射酚妥拉明。',
'孕妇用药应权衡利弊（妊娠C类）。哺乳期妇女慎用。',
'儿童肌内或皮下注射按体重0.1mg/kg，用于严重休克；静脉滴注0.4mg/kg或按体表面积12mg/m²，用0.9%氯化钠注射液稀释至每25ml中含间羟胺1mg的溶液，滴速以维持合适的血压水平为度。',
'老年人应慎用，注意心律失常。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010705', 251);

-- 252 羧甲司坦
INSERT INTO XYIndex (ID, GenericName) VALUES (252, '羧甲司坦');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (252, '羧甲司坦', 'sjst');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (252,
'化学药品说明书',
'片剂：0.25g' || CHAR(13) || CHAR(10) || '口服溶液：10ml:0.5g、10ml:0.2g' || CHAR(13) || CHAR(10) || '颗粒剂：0.5g',
'片剂为白色片；口服溶液为有芳香味的澄明液体。',
'主要成分为羧甲司坦，为黏液调节剂。',
'黏液稀化剂，作用于支气管腺体分泌细胞，使低黏度的唾液黏蛋白分泌增加、高黏度的岩藻黏蛋白减少，并使黏蛋白的二硫键断裂，降低痰液黏稠度，使痰易于咳出。',
'口服吸收迅速，约2小时达血药峰浓度，约4小时内可见明显疗效；在肺组织中浓度较高，主要经肾排泄。',
'慢性支气管炎、支气管哮喘等疾病引起的痰液黏稠、咳痰困难；亦可用于小儿非化脓性中耳炎。',
'口服。成人一次0.5g（片剂2片或口服溶液10ml:0.5g一支），一日3次，用药时间最长10日。',
'偶见轻度头晕、恶心、胃部不适、腹泻、胃肠道出血、皮疹。',
'对本品过敏者禁用；消化性溃疡活动期患者禁用。',
'有消化性溃疡病史者慎用；避免与强镇咳药同时使用，以免痰液堵塞气道；用药7日症状未缓解应咨询医师。',
'过量可致胃肠道不适，应对症处理。',
'孕妇及哺乳期妇女慎用。',
'儿童一日30mg/kg，分3次服用；2岁以下儿童用药应遵医嘱。',
'老年人可按成人剂量使用，注意观察胃肠道反应。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010801', 252);

-- 253 茶碱
INSERT INTO XYIndex (ID, GenericName) VALUES (253, '茶碱');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (253, '茶碱', 'cj');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (253,
'化学药品说明书',
'缓释片：0.1g、0.2g' || CHAR(13) || CHAR(10) || '缓释胶囊：0.1g、0.2g、0.3g',
'缓释片为白色或类白色片；缓释胶囊内容物为白色或类白色小丸。',
'主要成分为茶碱，为甲基黄嘌呤类平喘药。',
'松弛支气管平滑肌，抑制磷酸二酯酶并拮抗腺苷受体；增强膈肌收缩力，兴奋呼吸中枢；有一定抗炎和免疫调节作用；亦有强心、利尿作用。有效血药浓度为5～20μg/ml，治疗窗窄。',
'缓释制剂口服吸收完全，4～7小时达血药峰浓度，可维持12～24小时；在肝内经CYP1A2代谢，消除半衰期个体差异大（成人非吸烟者约8小时，吸烟者约4～5小时），受年龄、吸烟、心衰、肝病及合用药物影响显著。',
'支气管哮喘、喘息型支气管炎、慢性阻塞性肺疾病等缓解喘息症状；心源性肺水肿引起的哮喘。',
'口服，整片（粒）吞服，不可嚼碎。缓释片：成人起始一次0.1～0.2g，一日2次，早晚各1次；一日剂量不超过0.9g，分2次服用。剂量应根据血药浓度个体化调整。',
'恶心、呕吐、胃部不适、食欲减退、头痛、烦躁、失眠、心悸；血药浓度超过20μg/ml时可出现心动过速、心律失常；超过40μg/ml可致发热、失水、惊厥，严重者呼吸心跳停止。',
'对本品或其他茶碱类过敏者禁用；活动性消化性溃疡、未经控制的惊厥性疾病患者禁用；急性心肌梗死伴血压显著降低者禁用。',
'应监测血药浓度，维持在5～20μg/ml；心律失常、严重心脏病、高血压、甲状腺功能亢进、肝病、肾病、消化性溃疡病史、酒精中毒者慎用；红霉素、克拉霉素、环丙沙星、西咪替丁、氟伏沙明等可升高其血药浓度，利福平、苯妥英、吸烟可降低其浓度；与其他茶碱类合用时应注意总量。',
'过量可致恶心、呕吐、心动过速、心律失常、低钾血症、高血糖、惊厥。应停药、洗胃、多次给予活性炭（缓释制剂）、监测血药浓度及心电图，惊厥用苯二氮䓬类，严重者行血液灌流或血液透析。',
'可透过胎盘，孕妇用药应权衡利弊，并监测血药浓度（妊娠C类）。可分泌入乳汁，可致乳儿易激惹，哺乳期妇女慎用。',
'新生儿和婴儿清除慢，易中毒，应慎用并监测血药浓度；儿童按体重给药，一般一日10～16mg/kg，分2次，根据血药浓度调整。',
'老年人清除减慢，易中毒，应减量并监测血药浓度。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010803', 253);

-- 254 异丙托溴铵
INSERT INTO XYIndex (ID, GenericName) VALUES (254, '异丙托溴铵');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (254, '异丙托溴铵', 'ybtxa');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (254,
'化学药品说明书',
'吸入气雾剂：每揿20μg（每瓶200揿）' || CHAR(13) || CHAR(10) || '吸入用溶液：2ml:0.25mg、2ml:0.5mg',
'气雾剂为在耐压容器中的药液，揿压阀门时喷出白色雾状物；吸入用溶液为无色澄明液体。',
'主要成分为异丙托溴铵，为短效吸入性抗胆碱药。',
'季铵类抗胆碱药，阻断气道平滑肌的M胆碱受体，松弛支气管平滑肌，抑制迷走神经介导的支气管收缩；对呼吸道腺体分泌和黏液纤毛清除影响小；吸入后全身不良反应少。',
'吸入后15～30分钟起效，1～2小时达最大效应，作用持续4～6小时；全身吸收极少，吸收部分主要经肾排泄。',
'慢性阻塞性肺疾病（包括慢性支气管炎和肺气肿）引起的支气管痉挛的维持治疗；与吸入β2受体激动剂合用治疗急性支气管哮喘发作。',
'气雾剂：成人一次2揿（40μg），一日3～4次；一日总量不超过12揿。雾化吸入溶液：成人维持治疗一次0.5mg，一日3～4次；急性发作时一次0.5mg，可重复给药，按病情调整。',
'口干、咽部刺激、咳嗽、头痛、恶心；偶见视物模糊、眼压升高（药物喷入眼内时）、心动过速、尿潴留；罕见过敏反应、反常性支气管痉挛。',
'对异丙托溴铵、阿托品及其衍生物过敏者禁用。',
'闭角型青光眼、前列腺增生、膀胱颈梗阻患者慎用；雾化吸入时应避免药液或气雾进入眼内，宜使用口含器；不宜单独用于急性支气管痉挛的快速缓解。',
'吸入过量的全身抗胆碱反应轻微，可见口干、视物调节障碍、心率加快，应对症处理。',
'孕妇，尤其妊娠早期，应权衡利弊使用（妊娠B类）。是否分泌入乳汁尚不明确，哺乳期妇女慎用。',
'儿童：6岁以上气雾剂一次1～2揿，一日3～4次；雾化吸入溶液6～12岁一次0.25mg，一日3～4次；6岁以下雾化吸入应在医师监护下使用。',
'老年人可按成人剂量使用，前列腺增生者慎用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010803', 254);

-- 255 布地奈德
INSERT INTO XYIndex (ID, GenericName) VALUES (255, '布地奈德');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (255, '布地奈德', 'bdnd');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (255,
'化学药品说明书',
'吸入气雾剂：每揿50μg、200μg' || CHAR(13) || CHAR(10) || '吸入粉雾剂：每吸100μg、200μg' || CHAR(13) || CHAR(10) || '吸入用混悬液：2ml:0.5mg、2ml:1mg' || CHAR(13) || CHAR(10) || '鼻喷雾剂：每喷64μg',
'吸入气雾剂为在耐压容器中的混悬液；吸入用混悬液为白色或类白色混悬液。',
'主要成分为布地奈德，为吸入用糖皮质激素。',
'强效局部糖皮质激素，具有抗炎、抗过敏作用，可减轻气道黏膜水肿和炎症、降低气道高反应性，减少支气管哮喘发作；局部作用强而全身不良反应少（首过代谢率高）。',
'吸入后约10%～15%沉积于肺部，全身生物利用度低；吸收后在肝内迅速经CYP3A4代谢为活性很低的代谢物，首过代谢约90%，消除半衰期约2～3小时。',
'支气管哮喘的长期控制治疗；吸入用混悬液适用于婴幼儿和儿童哮喘；鼻喷雾剂用于季节性和常年性过敏性鼻炎、鼻息肉。',
'吸入气雾剂或粉雾剂：成人一次200～400μg，一日2次，重症可增至一日1600μg，分2～4次；维持量根据病情减至最低有效剂量。吸入用混悬液：成人一次1～2mg，一日2次。鼻喷雾剂：成人一日256μg，早晨一次或早晚分2次喷入。',
'口咽部念珠菌感染、声音嘶哑、咽部刺激；少见反常性支气管痉挛、皮疹；长期大剂量使用可能出现全身作用（肾上腺皮质功能抑制、骨密度降低、儿童生长减缓、白内障、青光眼）；鼻喷雾剂可见鼻出血、鼻腔刺激。',
'对布地奈德过敏者禁用。',
'本品不能迅速缓解急性哮喘发作；每次吸入后应漱口以减少口咽部念珠菌感染；从口服激素转为吸入时须逐渐减少口服剂量，注意肾上腺皮质功能不全；活动性或静止期肺结核、呼吸道真菌或病毒感染者慎用；长期使用应定期监测儿童身高。',
'急性过量一般不产生临床问题；长期过量可致肾上腺皮质功能亢进及肾上腺抑制，应逐渐减量。',
'大量资料显示妊娠期吸入布地奈德未增加胎儿畸形风险，孕妇应使用最低有效剂量（妊娠B类）。可少量分泌入乳汁，治疗剂量下对乳儿影响可能很小，哺乳期妇女可在医师指导下使用。',
'吸入用混悬液：6个月以上儿童一次0.5～1mg，一日2次，维持期减至最低有效剂量；气雾剂或粉雾剂：2～7岁一日200～400μg，7岁以上一日200～800μg，分2～4次。应使用最低有效剂量，并监测生长。',
'老年人可按成人剂量使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010803', 255);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0123', 255);

-- 256 丙酸倍氯米松
INSERT INTO XYIndex (ID, GenericName) VALUES (256, '丙酸倍氯米松');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (256, '丙酸倍氯米松', 'bsblms');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (256,
'化学药品说明书',
'吸入气雾剂：每揿50μg、250μg' || CHAR(13) || CHAR(10) || '鼻喷雾剂：每喷50μg',
'本品为在耐压容器中的药液，揿压阀门时喷出白色雾状物。',
'主要成分为丙酸倍氯米松，为吸入用糖皮质激素。',
'强效局部糖皮质激素，吸入后在气道产生抗炎、抗过敏作用，减轻气道炎症和高反应性；在肺内转化为活性更强的单丙酸倍氯米松；全身作用轻。',
'吸入后部分沉积于肺部迅速吸收，咽下部分在胃肠道和肝内大量首过代谢；消除半衰期约3小时，代谢物主要经粪便排泄。',
'支气管哮喘的长期控制治疗；鼻喷雾剂用于常年性及季节性过敏性鼻炎和血管舒缩性鼻炎。',
'气雾吸入：成人一般一次50～250μg，一日2～4次，一日最大量一般不超过1mg，重症可遵医嘱增至一日2mg。鼻喷雾剂：成人每侧鼻孔一次1～2喷（50～100μg），一日2～4次，一日总量不超过400μg。',
'口咽部念珠菌感染、声音嘶哑、咽喉刺激；偶见反常性支气管痉挛、皮疹；长期大剂量使用可致肾上腺皮质功能抑制、骨质疏松、儿童生长减缓；鼻喷雾剂可见鼻腔干燥、鼻出血。',
'对本品过敏者禁用。',
'不能用于快速缓解急性哮喘发作；吸入后漱口；活动性肺结核患者慎用；从全身用激素改用本品时须逐渐减量，并注意肾上腺皮质功能不全；长期使用应定期监测儿童身高。',
'急性过量可致暂时性肾上腺皮质功能抑制，一般无需紧急处理；长期过量应逐渐减量。',
'孕妇用药应权衡利弊，使用最低有效剂量（妊娠C类）。哺乳期妇女慎用。',
'儿童用量按年龄酌减，一般一次50～100μg，一日2～4次，一日最大量不超过400μg，应使用储雾罐并监测生长。',
'老年人可按成人剂量使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010803', 256);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0123', 256);

-- 257 噻托溴铵
INSERT INTO XYIndex (ID, GenericName) VALUES (257, '噻托溴铵');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (257, '噻托溴铵', 'stxa');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (257,
'化学药品说明书',
'吸入粉雾剂（胶囊）：18μg' || CHAR(13) || CHAR(10) || '吸入喷雾剂：每喷2.5μg',
'吸入粉雾剂为硬胶囊，内容物为白色或类白色粉末。',
'主要成分为噻托溴铵，为长效吸入性抗胆碱药。',
'长效毒蕈碱受体拮抗剂，与M1～M5受体亲和力相似，但与M3受体解离缓慢，吸入后产生持续24小时以上的支气管舒张作用。',
'吸入后绝对生物利用度约19.5%，5分钟达血药峰浓度；终末消除半衰期约5～6日，主要以原形经肾排泄。',
'慢性阻塞性肺疾病（包括慢性支气管炎和肺气肿）的维持治疗，改善呼吸困难并减少急性加重。',
'吸入。粉雾剂：一次1粒胶囊（18μg），一日1次，用专用吸入装置吸入，固定时间使用；胶囊不可吞服。喷雾剂：一次2喷（5μg），一日1次。',
'口干最常见；便秘、咽炎、鼻窦炎、咳嗽、声音嘶哑；偶见心动过速、视物模糊、尿潴留；罕见反常性支气管痉挛、过敏反应。',
'对噻托溴铵、阿托品或其衍生物（如异丙托溴铵）过敏者禁用。',
'不宜用于急性支气管痉挛发作的初始治疗；闭角型青光眼、前列腺增生、膀胱颈梗阻患者慎用；避免粉末进入眼内；中、重度肾功能损害（肌酐清除率≤50ml/min）者应密切监测。',
'高剂量可引起抗胆碱能症状，如口干、便秘、视物调节障碍、心率加快，应对症处理。',
'孕妇用药应权衡利弊（妊娠C类）。哺乳期妇女慎用。',
'18岁以下患者不推荐使用。',
'老年人可按成人剂量使用，注意口干、便秘和尿潴留。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010803', 257);
