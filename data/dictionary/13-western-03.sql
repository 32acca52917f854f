-- Western drugs, IDs 211 to 235: anti-inflammatory and antigout drugs, nervous-system and psychiatric drugs.
-- Each drug has one row in XYIndex, druginfo and XYDetail, and one or more rows in
-- CategoryLink (codes of the western tree).

-- 211 吲哚美辛
INSERT INTO XYIndex (ID, GenericName) VALUES (211, '吲哚美辛');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (211, '吲哚美辛', 'ydmx');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (211,
'化学药品说明书',
'肠溶片：25mg' || CHAR(13) || CHAR(10) || '胶囊：25mg' || CHAR(13) || CHAR(10) || '缓释胶囊：25mg、75mg' || CHAR(13) || CHAR(10) || '栓剂：25mg、50mg、100mg',
'肠溶片为肠溶衣片，除去包衣后显白色至微黄色；栓剂为乳白色或淡黄色栓。',
'主要成分为吲哚美辛，为吲哚乙酸类非甾体抗炎药。',
'非甾体抗炎药，抑制环氧合酶，减少前列腺素合成，具有强大的抗炎、镇痛和解热作用；不良反应发生率较高。',
'口服吸收迅速而完全，1～4小时达血药峰浓度；直肠给药吸收较快；血浆蛋白结合率约99%，消除半衰期约4.5小时，在肝内代谢，经肾和胆汁排泄，存在肝肠循环。',
'急、慢性风湿性关节炎，类风湿关节炎，强直性脊柱炎，骨关节炎，急性痛风性关节炎；软组织损伤及炎症；癌性发热及其他难以控制的发热（短期）。',
'口服，餐中或餐后服用。抗风湿：开始一次25mg，一日2～3次，必要时每周可递增25～50mg，一日最大量不超过150mg。急性痛风：首剂一次25～50mg，继之一次25mg，一日3次，直至疼痛缓解。退热：一次6.25～12.5mg，一日不超过3次。缓释胶囊一次75mg，一日1～2次。栓剂：直肠给药，一次50～100mg，一日1次（睡前）。',
'胃肠道反应常见（消化不良、恶心、腹痛，甚至溃疡、出血、穿孔）；中枢神经系统反应较多（头痛、头晕、焦虑、失眠，严重者精神障碍、抽搐）；可致肝肾功能损害、造血系统抑制（粒细胞减少、再生障碍性贫血）、过敏反应及哮喘；可升高血压。',
'对本品或其他非甾体抗炎药过敏者禁用；服用阿司匹林或其他非甾体抗炎药后诱发哮喘、荨麻疹或过敏反应者禁用；活动性消化性溃疡或出血、有相关病史者禁用；冠状动脉搭桥手术围手术期禁用；重度心力衰竭、严重肝肾功能不全者禁用；癫痫、帕金森病及精神病患者禁用；孕妇及哺乳期妇女禁用。',
'警示：（1）心血管血栓事件：非甾体抗炎药可能增加严重心血管血栓事件（包括心肌梗死和卒中）的风险，此风险可能是致命的，可在用药早期出现，并可能随疗程延长而增加；冠状动脉旁路移植术（CABG）围手术期禁用。（2）胃肠道风险：非甾体抗炎药可致严重胃肠道不良事件，包括出血、溃疡和胃或肠穿孔，可能是致命的，可发生于用药期间任何时间，可无预警症状；老年人及有消化性溃疡或胃肠道出血史者风险更高。应使用最低有效剂量、最短疗程。用药期间定期检查血常规、肝肾功能；高血压、心力衰竭、出血性疾病、老年人慎用；避免与其他非甾体抗炎药合用；可能增加心血管血栓事件风险；服药期间不宜驾驶或操作机器。',
'过量可致恶心、呕吐、剧烈头痛、眩晕、精神错乱、嗜睡，甚至抽搐，应洗胃、给予活性炭并对症支持治疗。',
'孕妇禁用，妊娠晚期使用可致胎儿动脉导管过早关闭。可分泌入乳汁，哺乳期妇女禁用。',
'14岁以下儿童一般不宜使用，确需使用时应密切观察，以防严重不良反应。',
'老年人易发生胃肠道出血、肾功能损害和中枢神经系统反应，应慎用并使用最低有效剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010402', 211);

-- 212 苯溴马隆
INSERT INTO XYIndex (ID, GenericName) VALUES (212, '苯溴马隆');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (212, '苯溴马隆', 'bxml');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (212,
'化学药品说明书',
'片剂：50mg' || CHAR(13) || CHAR(10) || '胶囊：50mg',
'片剂为白色或类白色片；胶囊内容物为白色或类白色粉末。',
'主要成分为苯溴马隆，为苯并呋喃衍生物类促尿酸排泄药。',
'促尿酸排泄药，抑制近端肾小管对尿酸的重吸收，增加尿酸排泄，从而降低血尿酸浓度；无抗炎和镇痛作用。',
'口服吸收约50%，2～3小时达血药峰浓度，4～5小时开始起降尿酸作用，作用可持续48小时；在肝内经CYP2C9代谢，主要经胆汁和粪便排泄。',
'原发性和继发性高尿酸血症，痛风性关节炎间歇期及痛风结节肿等。',
'口服，早餐后服用。成人开始一次50mg，一日1次，用药1～3周后根据血尿酸水平调整，维持量一次50～100mg，一日1次。服药期间每日饮水不少于2000ml，并可同服碳酸氢钠碱化尿液。',
'可见胃肠道不适（恶心、腹泻）、皮疹；可诱发急性痛风发作；可致尿酸盐结晶及肾结石、肾绞痛；罕见严重肝损害（包括暴发性肝炎）。',
'对本品过敏者禁用；中、重度肾功能损害（肾小球滤过率低于20ml/min）及肾结石患者禁用；孕妇、可能妊娠的妇女及哺乳期妇女禁用；严重肝病患者禁用。',
'急性痛风发作期不宜开始使用，开始治疗初期可合用秋水仙碱或非甾体抗炎药预防急性发作；用药期间定期检查肝功能，出现食欲减退、恶心、乏力、黄疸等应停药；多饮水、碱化尿液，尿液pH宜维持在6.2～6.9。',
'过量经验有限，应对症支持治疗，注意水化和碱化尿液。',
'孕妇、可能妊娠的妇女及哺乳期妇女禁用。',
'儿童用药的安全性和有效性尚未确立，不推荐使用。',
'老年人应从小剂量开始并监测肝肾功能。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010403', 212);

-- 213 金刚烷胺
INSERT INTO XYIndex (ID, GenericName) VALUES (213, '金刚烷胺');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (213, '金刚烷胺', 'jgwa');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (213,
'化学药品说明书',
'盐酸金刚烷胺片：0.1g' || CHAR(13) || CHAR(10) || '胶囊：0.1g',
'本品为白色片或胶囊，内容物为白色粉末。',
'主要成分为盐酸金刚烷胺。',
'促进纹状体多巴胺能神经末梢释放多巴胺并抑制其再摄取，且有弱的抗胆碱及NMDA受体拮抗作用，可改善帕金森病的肌强直、震颤和运动迟缓；亦可抑制甲型流感病毒脱壳，但耐药普遍。',
'口服吸收迅速完全，2～4小时达血药峰浓度；可透过血脑屏障；消除半衰期约11～15小时，约90%以原形经肾排泄，老年人及肾功能不全者半衰期显著延长。',
'帕金森病、帕金森综合征及药物诱发的锥体外系反应；亦可用于甲型流感病毒感染的预防和治疗（敏感株）。',
'口服。帕金森病：成人一次0.1g，一日1～2次，一日最大剂量0.4g；宜早晨及午后服用，避免傍晚后服药影响睡眠。抗病毒：成人一次0.1g，一日2次，或一次0.2g，一日1次，最大一日0.2g。肾功能不全者应减量。',
'眩晕、失眠、神经质、注意力不集中、恶心、食欲减退、口干、便秘；下肢网状青斑、踝部水肿；少见幻觉、精神错乱、抑郁，尤见于老年人；罕见惊厥、充血性心力衰竭、直立性低血压。',
'对本品过敏者禁用；孕妇及哺乳期妇女禁用；新生儿及1岁以下婴儿禁用。',
'有癫痫、精神病、充血性心力衰竭、周围血管性水肿、肝病、肾功能不全、直立性低血压史者慎用；帕金森病患者不可突然停药，以免病情加重或出现抗精神病药恶性综合征样表现；用药期间避免驾驶或操作机器。',
'过量可致心律失常、精神错乱、幻觉、惊厥、急性肾衰竭，应洗胃、对症支持治疗，监测心电图，酸化尿液可促进排泄。',
'动物试验有致畸作用，孕妇禁用。可分泌入乳汁，哺乳期妇女禁用。',
'1岁以下婴儿禁用。1～9岁儿童每8小时按体重1.5～3mg/kg，一日最大量不超过150mg；9～12岁一次0.1g，每12小时1次。',
'老年人肾功能减退，易出现精神症状，应减量，一般一日不超过0.1g。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010501', 213);

-- 214 苯海索
INSERT INTO XYIndex (ID, GenericName) VALUES (214, '苯海索');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (214, '苯海索', 'bhs');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (214,
'化学药品说明书',
'盐酸苯海索片：2mg',
'本品为白色片。',
'主要成分为盐酸苯海索（安坦），为中枢性抗胆碱药。',
'中枢性抗胆碱药，选择性阻断纹状体的胆碱能神经通路，对帕金森病的震颤和肌强直有效，对运动迟缓效果差；外周抗胆碱作用约为阿托品的1/10～1/3。',
'口服吸收快而完全，约1小时起效，作用持续6～12小时；可透过血脑屏障，消除半衰期约3.7小时，主要经肾排泄。',
'帕金森病、帕金森综合征；药物（如抗精神病药）引起的锥体外系反应。',
'口服。帕金森病：第1日1～2mg，以后每3～5日增加2mg，至疗效满意而又不出现不良反应为止，一般一日不超过10mg，分3～4次服用，极量一日20mg。药物诱发的锥体外系反应：第1日2～4mg，分2～3次服，以后视需要及耐受情况逐渐增至5～10mg。',
'口干、视物模糊、便秘、排尿困难、心动过速等抗胆碱反应；头晕、嗜睡、恶心；老年人可出现精神错乱、记忆减退、幻觉；长期使用可致青光眼加重。',
'青光眼、尿潴留、前列腺肥大患者禁用；对本品过敏者禁用。',
'老年人、伴动脉硬化者、高血压、心脏病、肝肾功能不全、肠梗阻者慎用；不宜突然停药；与其他抗胆碱药合用抗胆碱反应加重。',
'过量可致抗胆碱中毒表现：瞳孔散大、皮肤潮红干燥、高热、心动过速、谵妄、幻觉、惊厥。应洗胃、对症支持治疗，必要时在监护下使用毒扁豆碱。',
'孕妇用药应权衡利弊（妊娠C类）。可抑制乳汁分泌，哺乳期妇女慎用。',
'儿童用药的安全性尚未确立，应慎用。',
'老年人对抗胆碱作用敏感，易出现精神错乱和认知损害，应从小剂量开始并慎用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010501', 214);

-- 215 苯巴比妥
INSERT INTO XYIndex (ID, GenericName) VALUES (215, '苯巴比妥');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (215, '苯巴比妥', 'bbbt');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (215,
'化学药品说明书（第二类精神药品）',
'片剂：15mg、30mg、100mg' || CHAR(13) || CHAR(10) || '注射用苯巴比妥钠：50mg、100mg、200mg',
'片剂为白色片；注射用粉末为白色结晶性颗粒或粉末。',
'主要成分为苯巴比妥（注射剂为苯巴比妥钠），为长效巴比妥类药。',
'长效巴比妥类，增强GABA介导的氯离子内流，抑制中枢神经系统，随剂量增加依次产生镇静、催眠、抗惊厥及麻醉作用；抗癫痫作用强，对全面性强直-阵挛发作和部分性发作有效；为肝药酶诱导剂。属第二类精神药品管理。',
'口服吸收完全但较慢，2～18小时达血药峰浓度；消除半衰期长，成人约50～120小时；部分在肝内代谢，约25%以原形经肾排泄，碱化尿液可加速排泄。',
'镇静、催眠（短期）；抗惊厥（癫痫持续状态、高热惊厥、破伤风及中枢兴奋药中毒所致惊厥）；全面性强直-阵挛发作和部分性发作的治疗；麻醉前给药。',
'口服。镇静：一次15～30mg，一日2～3次；催眠：一次30～100mg，睡前服；抗癫痫：一日90～180mg，睡前顿服或分3次服用；极量一次250mg，一日500mg。肌内注射：抗惊厥一次100～200mg，必要时4～6小时后重复1次；癫痫持续状态可缓慢静脉注射，一次200～250mg，注射速度每分钟不超过60mg，必要时6小时后重复1次，并监测呼吸和血压；注射极量一次250mg，一日500mg。',
'嗜睡、眩晕、头痛、乏力、精神不振等后遗效应；认知功能和运动协调受损；皮疹，偶见剥脱性皮炎、Stevens-Johnson综合征；长期使用可产生耐受性和依赖性，突然停药可致戒断症状及癫痫发作加重；可致叶酸缺乏、骨软化；儿童可出现反常兴奋。',
'对本品过敏者禁用；严重肺功能不全（如肺气肿、支气管哮喘急性发作）、呼吸抑制者禁用；严重肝、肾功能不全者禁用；血卟啉病、贫血、未控制的糖尿病患者禁用。',
'本品为第二类精神药品，须按国家精神药品管理规定使用和保管；长期用药不可突然停药；本品为强肝药酶诱导剂，可降低口服避孕药、华法林、糖皮质激素等的疗效；静脉注射须缓慢，注意呼吸抑制和低血压；用药期间避免饮酒及驾驶；定期检查血药浓度、肝功能及血常规。',
'过量表现为昏睡、呼吸抑制、低血压、低体温乃至昏迷。应洗胃、多次给予活性炭、碱化尿液、维持呼吸循环，严重者行血液透析。',
'可透过胎盘，妊娠期使用可致胎儿畸形、新生儿出血及撤药综合征，孕妇用药应权衡利弊（妊娠D类）。可分泌入乳汁，可致乳儿嗜睡，哺乳期妇女慎用。',
'儿童镇静一次2mg/kg，一日2～3次；抗癫痫一日3～5mg/kg，分次服用；抗惊厥肌内注射一次3～5mg/kg。儿童用药可能引起反常兴奋。',
'老年人对本品敏感，易出现兴奋、精神错乱或抑郁，应减量慎用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010503', 215);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010605', 215);

-- 216 奥卡西平
INSERT INTO XYIndex (ID, GenericName) VALUES (216, '奥卡西平');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (216, '奥卡西平', 'akxp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (216,
'化学药品说明书',
'片剂：0.15g、0.3g、0.6g' || CHAR(13) || CHAR(10) || '口服混悬液：60mg/ml',
'片剂为薄膜衣片，除去包衣后显白色至类白色；口服混悬液为类白色至微红棕色混悬液。',
'主要成分为奥卡西平，为卡马西平的10-酮衍生物。',
'本品及其活性代谢物单羟基衍生物（MHD）阻断电压依赖性钠通道，稳定过度兴奋的神经元膜，抑制神经元重复放电及冲动扩散；酶诱导作用弱于卡马西平。',
'口服吸收完全，迅速还原为活性代谢物MHD，MHD约4～6小时达血药峰浓度，消除半衰期约9小时；主要以葡萄糖醛酸结合物经肾排泄。',
'成人和5岁及以上儿童的原发性全面性强直-阵挛发作和部分性发作（伴或不伴继发性全面发作），可单药或联合治疗。',
'口服，可空腹或与食物同服。成人起始一日600mg（8～10mg/kg），分2次服用；以后根据疗效每周增加不超过600mg，维持量一日600～2400mg，分2次服用。肌酐清除率低于30ml/min者起始剂量减半。',
'头晕、嗜睡、头痛、复视、共济失调、恶心、呕吐、疲劳较常见；低钠血症（血钠低于125mmol/L）；皮疹，罕见Stevens-Johnson综合征及中毒性表皮坏死松解症（HLA-B*1502阳性者风险增加）；偶见白细胞减少、肝功能异常。',
'对本品或其任何成分过敏者禁用；房室传导阻滞者禁用。',
'对卡马西平过敏者约25%～30%可对本品过敏，应慎用；用药期间监测血钠，尤其合用利尿药或有肾病者；出现严重皮肤反应应立即停药；不可突然停药；可降低激素类避孕药的效果。',
'过量可致嗜睡、头晕、恶心、共济失调、低钠血症、抽搐、昏迷。应洗胃、给予活性炭并对症支持治疗。',
'孕妇用药应权衡利弊，妊娠期间血药浓度可降低，应监测并给予叶酸（妊娠C类）。本品及MHD可分泌入乳汁，哺乳期妇女不宜使用。',
'5岁及以上儿童起始一日8～10mg/kg，分2次服用，维持量一日约30mg/kg，最大一日46mg/kg。',
'老年人应注意低钠血症，肾功能减退者调整剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010503', 216);

-- 217 托吡酯
INSERT INTO XYIndex (ID, GenericName) VALUES (217, '托吡酯');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (217, '托吡酯', 'tbz');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (217,
'化学药品说明书',
'片剂：25mg、50mg、100mg' || CHAR(13) || CHAR(10) || '胶囊：15mg、25mg',
'片剂为薄膜衣片，除去包衣后显白色；胶囊内容物为白色颗粒。',
'主要成分为托吡酯，为氨基磺酸酯取代的单糖类抗癫痫药。',
'多重机制的抗癫痫药：阻断电压依赖性钠通道，增强GABA介导的抑制作用，拮抗AMPA/红藻氨酸型谷氨酸受体，并弱抑制碳酸酐酶。',
'口服吸收迅速完全，约2小时达血药峰浓度，不受食物影响；血浆蛋白结合率低（13%～17%），消除半衰期约21小时，约70%以原形经肾排泄。',
'成人及2岁以上儿童的部分性发作、原发性全面性强直-阵挛发作的单药或加用治疗；伦诺克斯-加斯托综合征相关发作的加用治疗；成人偏头痛的预防。',
'口服。成人抗癫痫：起始一日25～50mg，睡前服，每1～2周增加25～50mg，分2次服用；单药维持量一日100～200mg，加用治疗维持量一日200～400mg，最大一日400mg。偏头痛预防：起始一日25mg，渐增至一日100mg，分2次服用。肾功能不全者剂量减半。',
'头晕、嗜睡、疲劳、注意力和记忆障碍、言语困难、感觉异常、食欲减退、体重减轻常见；可致肾结石、代谢性酸中毒、少汗及体温升高（儿童多见）；罕见急性闭角型青光眼（继发性）、情绪改变及自杀意念。',
'对本品过敏者禁用。',
'用药期间多饮水以减少肾结石风险；出现视力下降或眼痛应立即就医；不可突然停药；监测血清碳酸氢盐；用药期间避免驾驶；可降低口服避孕药效果。',
'过量可致抽搐、嗜睡、言语障碍、视物模糊、低血压、代谢性酸中毒、昏迷。应洗胃、对症支持治疗，血液透析可有效清除。',
'妊娠期使用可增加胎儿唇腭裂等风险，孕妇用药应权衡利弊（妊娠D类）。可分泌入乳汁，哺乳期妇女慎用。',
'2岁以上儿童加用治疗：起始一日1～3mg/kg（或每晚25mg），每1～2周增加1～3mg/kg，维持量一日5～9mg/kg，分2次服用；单药治疗：起始一日0.5～1mg/kg，每1～2周增加0.5～1mg/kg，维持量一日3～6mg/kg。注意少汗及体温升高。',
'老年人肾功能减退时应调整剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010503', 217);

-- 218 尼莫地平
INSERT INTO XYIndex (ID, GenericName) VALUES (218, '尼莫地平');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (218, '尼莫地平', 'nmdp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (218,
'化学药品说明书',
'片剂：20mg、30mg' || CHAR(13) || CHAR(10) || '注射液：10ml:2mg、20ml:4mg、50ml:10mg',
'片剂为淡黄色片或薄膜衣片；注射液为淡黄色澄明液体。',
'主要成分为尼莫地平，为二氢吡啶类钙通道阻滞剂。',
'二氢吡啶类钙通道阻滞剂，脂溶性高，易透过血脑屏障，选择性扩张脑血管，增加脑血流量，对蛛网膜下腔出血后的脑血管痉挛有预防作用；也有一定降压作用。',
'口服吸收迅速，首过效应明显，生物利用度约5%～13%；约1小时达血药峰浓度；血浆蛋白结合率约98%，消除半衰期约1～2小时，在肝内经CYP3A4代谢。',
'预防和治疗动脉瘤性蛛网膜下腔出血后脑血管痉挛所致的缺血性神经损伤；亦用于缺血性脑血管病、老年性脑功能障碍等。',
'口服：蛛网膜下腔出血后一次60mg，每4小时1次，连用21日（可在静脉治疗后序贯）；缺血性脑血管病一次30mg，一日3次。静脉滴注：体重70kg以下或血压不稳者开始2小时每小时0.5mg，耐受良好后每小时1mg；体重70kg以上者开始每小时1mg，2小时后增至每小时2mg；须使用中心静脉导管并以输液泵给药，避光，疗程5～14日。',
'血压下降、面部潮红、头痛、头晕、心率加快、胃肠道不适；注射剂可见静脉炎；偶见血小板减少、氨基转移酶升高；含乙醇的注射液可引起不适。',
'对本品过敏者禁用；严重肝功能损害者禁用（口服）；禁止与利福平、苯巴比妥、苯妥英钠、卡马西平等强CYP3A4诱导剂合用。',
'低血压、颅内压增高、脑水肿者慎用；用药期间监测血压；避免与其他降压药合用时出现明显低血压；注射液含乙醇，应注意对乙醇过敏者及相互作用；葡萄柚汁可增加血药浓度。',
'过量可致严重低血压、心动过缓或过速、胃肠道不适，应停药并对症支持治疗，低血压可使用多巴胺或去甲肾上腺素。',
'孕妇用药应权衡利弊（妊娠C类）。可分泌入乳汁，哺乳期妇女用药期间不宜哺乳。',
'儿童用药的安全性和有效性尚未确立。',
'老年人肝功能减退，宜从小剂量开始并监测血压。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010504', 218);

-- 219 甘露醇
INSERT INTO XYIndex (ID, GenericName) VALUES (219, '甘露醇');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (219, '甘露醇', 'glc');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (219,
'化学药品说明书',
'注射液：100ml:20g、250ml:50g',
'本品为无色澄明液体。',
'主要成分为甘露醇，为渗透性脱水药。',
'高渗性组织脱水药，静脉注射后不易进入组织，提高血浆渗透压使组织间液向血管内转移，降低颅内压和眼压；经肾小球滤过后几乎不被重吸收，产生渗透性利尿作用。',
'静脉注射后15分钟内出现降颅压作用，约30～60分钟达高峰，维持3～8小时；利尿作用于1～3小时出现；消除半衰期约100分钟，绝大部分以原形经肾排泄。',
'脑水肿及颅内压增高；青光眼急性发作及眼内手术前降低眼压；鉴别肾前性少尿和急性肾功能衰竭；某些药物或毒物中毒时促进排泄；术前肠道准备（口服）。',
'静脉滴注。降颅压或眼压：一次0.25～2g/kg，配制为15%～25%浓度，于30～60分钟内滴完；必要时每4～6小时重复。利尿：一次1～2g/kg，一般用20%溶液250ml静脉滴注，并调整剂量使尿量维持在每小时30～50ml。',
'水、电解质紊乱最常见（快速大量输注可致心力衰竭、稀释性低钠血症，或脱水、高钠血症）；寒战、发热；排尿困难；外渗可致组织水肿、皮肤坏死；大剂量可致急性肾损伤（渗透性肾病）；偶见过敏反应。',
'已确诊急性肾小管坏死的无尿患者（包括对试用甘露醇无反应者）禁用；严重失水者禁用；颅内活动性出血者禁用（颅内手术时除外）；急性肺水肿或严重肺淤血者禁用。',
'气温较低时易析出结晶，可温热溶解后使用；使用带过滤器的输液器；用药期间监测血压、肾功能、血电解质及尿量；心功能不全者慎用，避免快速大量输入；不可与血液同时输注。',
'过量可致水、电解质紊乱、肾功能损害和心力衰竭，应停药并纠正水、电解质紊乱，必要时血液透析。',
'孕妇用药应权衡利弊（妊娠C类）。哺乳期妇女慎用。',
'儿童降颅压：一次1～2g/kg或30～60g/m²，以15%～20%溶液于30～60分钟内滴完，衰弱者减量至0.5g/kg；利尿：一次0.25～2g/kg或60g/m²，以15%～20%溶液于2～6小时内滴完。',
'老年人肾功能减退，易出现肾损害，应适当控制剂量并监测肾功能。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010504', 219);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011001', 219);

-- 220 倍他司汀
INSERT INTO XYIndex (ID, GenericName) VALUES (220, '倍他司汀');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (220, '倍他司汀', 'btst');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (220,
'化学药品说明书',
'盐酸倍他司汀片：4mg' || CHAR(13) || CHAR(10) || '甲磺酸倍他司汀片：6mg',
'本品为白色片。',
'主要成分为盐酸倍他司汀或甲磺酸倍他司汀，为组胺类似物。',
'组胺H1受体弱激动剂和H3受体拮抗剂，扩张毛细血管，改善脑循环及内耳微循环，减轻内耳膜迷路积水，从而缓解眩晕。',
'口服吸收迅速完全，约1小时达血药峰浓度；在体内代谢为2-吡啶乙酸，主要经肾排泄，消除半衰期约3～4小时。',
'梅尼埃病及梅尼埃综合征所致的眩晕、耳鸣；亦用于血管性头痛及脑动脉硬化、缺血性脑血管病所致的头晕。',
'口服。盐酸倍他司汀片：成人一次4～8mg，一日2～4次。甲磺酸倍他司汀片：成人一次6～12mg，一日3次，餐后服用。',
'偶见恶心、呕吐、胃部不适、头痛、皮疹、心悸；罕见过敏反应。',
'对本品过敏者禁用；嗜铬细胞瘤患者禁用。',
'消化性溃疡或有消化性溃疡病史、支气管哮喘患者慎用；不宜与抗组胺药合用。',
'过量可致恶心、嗜睡、腹痛，严重者可见抽搐、心肺并发症，应对症支持治疗。',
'孕妇用药的安全性尚未确立，应慎用。哺乳期妇女慎用。',
'儿童用药的安全性尚未确立，不推荐使用。',
'老年人用药无特殊要求，可按成人剂量，注意观察。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010504', 220);

-- 221 尼可刹米
INSERT INTO XYIndex (ID, GenericName) VALUES (221, '尼可刹米');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (221, '尼可刹米', 'nksm');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (221,
'化学药品说明书',
'注射液：1.5ml:0.375g、2ml:0.5g',
'本品为无色至淡黄色的澄明液体。',
'主要成分为尼可刹米（可拉明），为中枢兴奋药。',
'选择性兴奋延髓呼吸中枢，也可通过刺激颈动脉体和主动脉体化学感受器反射性兴奋呼吸中枢，提高呼吸中枢对二氧化碳的敏感性，使呼吸加深加快；对血管运动中枢有微弱兴奋作用；剂量过大可致惊厥。',
'静脉注射后作用迅速，维持时间短暂（一次静脉注射仅维持5～10分钟），在体内部分转化为烟酰胺，经肾排泄。',
'中枢性呼吸抑制及各种原因引起的呼吸抑制，如肺心病引起的呼吸衰竭、吗啡等药物中毒所致的呼吸抑制。',
'皮下、肌内或静脉注射。成人一次0.25～0.5g，必要时1～2小时重复给药；极量一次1.25g。',
'常见面部刺激感、烦躁不安、抽搐、恶心、呕吐；大剂量可致血压升高、心悸、出汗、面部潮红、心律失常、震颤及肌强直，甚至惊厥。',
'抽搐及惊厥患者禁用；对本品过敏者禁用。',
'作用时间短，应视病情间隔给药；使用时须保持呼吸道通畅，不能替代人工通气；出现烦躁、肌肉抽动时应减量或停药；急性血卟啉病患者慎用。',
'过量可致惊厥，可静脉注射苯二氮䓬类或小剂量硫喷妥钠控制，并对症支持治疗。',
'孕妇及哺乳期妇女用药应权衡利弊。',
'6个月以下婴儿一次75mg，1岁一次0.125g，4～7岁一次0.175g，皮下、肌内或静脉注射。',
'老年人用药应慎用并注意观察。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010505', 221);

-- 222 洛贝林
INSERT INTO XYIndex (ID, GenericName) VALUES (222, '洛贝林');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (222, '洛贝林', 'lbl');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (222,
'化学药品说明书',
'盐酸洛贝林注射液：1ml:3mg、1ml:10mg',
'本品为无色澄明液体。',
'主要成分为盐酸洛贝林（山梗菜碱），为中枢兴奋药。',
'刺激颈动脉体和主动脉体化学感受器，反射性兴奋呼吸中枢，使呼吸加快；对呼吸中枢无直接兴奋作用；安全范围较大，不易致惊厥。',
'静脉注射后作用持续时间短，通常为20分钟左右；经肝代谢。',
'各种原因引起的中枢性呼吸抑制，常用于新生儿窒息、一氧化碳中毒、吸入麻醉药及其他中枢抑制药中毒、传染病（如肺炎、白喉等）引起的呼吸衰竭。',
'静脉注射：成人一次3mg，极量一次6mg，一日20mg。皮下或肌内注射：成人一次10mg，极量一次20mg，一日50mg。静脉注射须缓慢。',
'可见恶心、呕吐、呛咳、头痛、心悸；大剂量可致心动过缓、传导阻滞，过量可致心动过速、呼吸抑制及惊厥。',
'对本品过敏者禁用。',
'剂量较大时可引起心律失常，应严格掌握剂量；须同时保持呼吸道通畅，不能替代人工通气及其他抢救措施。',
'过量可致大汗、心动过速、低血压、低体温、呼吸抑制、强直性阵挛性惊厥，应对症支持治疗。',
'孕妇及哺乳期妇女用药应权衡利弊。',
'新生儿窒息可注入脐静脉3mg；儿童静脉注射一次0.3～3mg，必要时每隔30分钟可重复；皮下或肌内注射一次1～3mg。',
'老年人用药应慎用并注意心律变化。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010505', 222);

-- 223 氯丙嗪
INSERT INTO XYIndex (ID, GenericName) VALUES (223, '氯丙嗪');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (223, '氯丙嗪', 'lbq');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (223,
'化学药品说明书',
'盐酸氯丙嗪片：12.5mg、25mg、50mg' || CHAR(13) || CHAR(10) || '盐酸氯丙嗪注射液：1ml:10mg、1ml:25mg、2ml:50mg',
'片剂为白色糖衣片或薄膜衣片；注射液为无色或几乎无色的澄明液体。',
'主要成分为盐酸氯丙嗪，为吩噻嗪类抗精神病药。',
'吩噻嗪类典型抗精神病药，阻断中脑-边缘系统和中脑-皮质通路的多巴胺D2受体而产生抗精神病作用；阻断延髓催吐化学感受区D2受体而镇吐；抑制下丘脑体温调节中枢；并有α受体阻断及抗胆碱作用。',
'口服吸收慢而不规则，2～4小时达血药峰浓度，首过效应明显；肌内注射吸收迅速；血浆蛋白结合率90%以上，脑内浓度高；消除半衰期约6～30小时，在肝内广泛代谢，经肾和胆汁排泄。',
'精神分裂症、躁狂症或其他精神病性障碍；各种原因所致的呕吐或顽固性呃逆；与其他药物配伍用于人工冬眠及低温麻醉。',
'口服：精神病从小剂量开始，一次25～50mg，一日2～3次，每隔2～3日缓慢增加25～50mg，治疗量一日400～600mg；止呕一次12.5～25mg，一日2～3次。肌内注射：一次25～50mg，一日2次，待患者合作后改为口服。静脉滴注：从小剂量开始，25～50mg稀释于500ml葡萄糖氯化钠注射液中缓慢滴注，一日1次，每隔1～2日缓慢增加25～50mg，治疗剂量一日100～200mg。',
'锥体外系反应（急性肌张力障碍、静坐不能、类帕金森症，长期可致迟发性运动障碍）；直立性低血压、心动过速；口干、便秘、视物模糊、排尿困难；嗜睡、乏力；催乳素升高致泌乳、月经紊乱；体重增加；皮疹、光敏反应、胆汁淤积性黄疸；偶见粒细胞缺乏、癫痫发作、恶性综合征。',
'对吩噻嗪类过敏者禁用；基底神经节病变、帕金森病及帕金森综合征、骨髓抑制、青光眼、昏迷患者禁用。',
'肝肾功能不全、心血管疾病、癫痫病史、前列腺增生者慎用；注射后应静卧1～2小时，防止直立性低血压；用药期间定期检查肝功能和血常规；出现迟发性运动障碍应停药；避免日光暴晒；不宜与其他中枢抑制药、抗胆碱药合用。',
'过量表现为昏睡、低血压、心律失常（QT延长）、锥体外系症状、体温调节障碍及惊厥。应洗胃、对症支持治疗；低血压用去甲肾上腺素（不可用肾上腺素）；锥体外系反应可用抗胆碱药。',
'可透过胎盘，孕妇用药应权衡利弊，妊娠晚期使用可致新生儿锥体外系反应或撤药症状。可分泌入乳汁，哺乳期妇女使用期间应停止哺乳。',
'6岁以下儿童慎用；6岁以上儿童酌情减量。止呕一次0.5～1mg/kg，每4～6小时1次。',
'老年人对本品敏感，易出现直立性低血压、过度镇静及锥体外系反应，应从小剂量开始。老年痴呆相关精神病患者使用抗精神病药死亡风险增加。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010601', 223);

-- 224 奋乃静
INSERT INTO XYIndex (ID, GenericName) VALUES (224, '奋乃静');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (224, '奋乃静', 'fnj');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (224,
'化学药品说明书',
'片剂：2mg、4mg' || CHAR(13) || CHAR(10) || '注射液：1ml:5mg、2ml:5mg',
'片剂为白色或类白色糖衣片或薄膜衣片；注射液为无色澄明液体。',
'主要成分为奋乃静，为吩噻嗪类哌嗪衍生物抗精神病药。',
'吩噻嗪类典型抗精神病药，阻断脑内多巴胺D2受体，抗精神病作用和镇吐作用较强，镇静作用弱于氯丙嗪；对心血管系统和肝脏毒性较小，锥体外系反应较多。',
'口服吸收较好，首过效应明显；血浆蛋白结合率高，消除半衰期约9～12小时，在肝内代谢，经肾和胆汁排泄。',
'精神分裂症或其他精神病性障碍，对幻觉、妄想、思维障碍、淡漠木僵及焦虑激动等症状有较好疗效；亦用于各种原因所致的呕吐或顽固性呃逆。',
'口服：治疗精神分裂症从小剂量开始，一次2～4mg，一日2～3次，以后每隔1～2日增加6mg，逐渐增至常用治疗量一日20～60mg；维持量一日10～20mg。止呕一次2～4mg，一日2～3次。肌内注射：一次5～10mg，一日2次。',
'锥体外系反应常见（震颤、肌强直、静坐不能、急性肌张力障碍，长期可致迟发性运动障碍）；嗜睡、口干、便秘、视物模糊；直立性低血压；泌乳、月经失调；偶见粒细胞减少、肝功能异常、恶性综合征。',
'对吩噻嗪类过敏者禁用；基底神经节病变、帕金森病及帕金森综合征、骨髓抑制、青光眼、昏迷患者禁用。',
'肝肾功能不全、心血管疾病、癫痫、前列腺增生者慎用；出现迟发性运动障碍应停药；定期检查肝功能和血常规；用药期间避免驾驶。',
'过量可致昏睡、锥体外系症状、低血压、心律失常、惊厥，应洗胃并对症支持治疗，低血压不可使用肾上腺素。',
'孕妇用药应权衡利弊，妊娠晚期使用可致新生儿锥体外系反应。可分泌入乳汁，哺乳期妇女使用期间应停止哺乳。',
'儿童用药应慎重，剂量酌减。',
'老年人对本品敏感，应从小剂量开始缓慢加量。老年痴呆相关精神病患者使用抗精神病药死亡风险增加。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010601', 224);

-- 225 氟哌啶醇
INSERT INTO XYIndex (ID, GenericName) VALUES (225, '氟哌啶醇');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (225, '氟哌啶醇', 'fpdc');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (225,
'化学药品说明书',
'片剂：2mg、4mg' || CHAR(13) || CHAR(10) || '注射液：1ml:5mg',
'片剂为白色片；注射液为无色澄明液体。',
'主要成分为氟哌啶醇，为丁酰苯类抗精神病药。',
'丁酰苯类典型抗精神病药，强效阻断多巴胺D2受体，抗精神病作用强，镇吐作用亦强；镇静、降压及抗胆碱作用弱；锥体外系反应发生率高。',
'口服吸收约60%～70%，3～6小时达血药峰浓度；肌内注射10～20分钟达峰；血浆蛋白结合率约92%，消除半衰期约21小时，在肝内代谢，经肾和胆汁排泄。',
'各种急、慢性精神分裂症，躁狂症，尤适用于兴奋躁动、幻觉妄想明显者；抽动秽语综合征；亦可用于顽固性呕吐。',
'口服：从小剂量开始，起始一次2～4mg，一日2～3次，逐渐增至常用量一日10～40mg，维持量一日4～20mg。肌内注射：控制兴奋躁动一次5～10mg，一日2～3次，安静后改为口服。抽动秽语综合征：一次1～2mg，一日2～3次。',
'锥体外系反应常见且较重（急性肌张力障碍、静坐不能、类帕金森症，长期可致迟发性运动障碍）；可致QT间期延长及尖端扭转型室性心动过速（尤见于静脉给药或大剂量）；失眠、焦虑、抑郁；催乳素升高；偶见恶性综合征。',
'对本品过敏者禁用；基底神经节病变、帕金森病及帕金森综合征、严重中枢神经抑制状态、骨髓抑制、青光眼患者禁用；重症肌无力患者禁用。',
'心脏病尤其QT间期延长、低钾血症、心绞痛患者慎用并监测心电图；肝功能不全、甲状腺功能亢进、癫痫、尿潴留者慎用；出现迟发性运动障碍应停药；用药期间避免驾驶。',
'过量表现为严重锥体外系反应、低血压、过度镇静、QT延长及心律失常。应洗胃、对症支持治疗，锥体外系反应可用抗胆碱药，低血压不可使用肾上腺素。',
'孕妇用药应权衡利弊（妊娠C类）。可分泌入乳汁，哺乳期妇女使用期间应停止哺乳。',
'儿童用药应慎重，从小剂量开始；抽动秽语综合征儿童一日0.05～0.075mg/kg，分2～3次。',
'老年人应从小剂量开始，注意锥体外系反应和心脏毒性。老年痴呆相关精神病患者使用抗精神病药死亡风险增加。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010601', 225);

-- 226 舒必利
INSERT INTO XYIndex (ID, GenericName) VALUES (226, '舒必利');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (226, '舒必利', 'sbl');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (226,
'化学药品说明书',
'片剂：10mg、50mg、100mg' || CHAR(13) || CHAR(10) || '注射液：2ml:50mg、2ml:100mg',
'片剂为白色片；注射液为无色澄明液体。',
'主要成分为舒必利，为苯甲酰胺类抗精神病药。',
'苯甲酰胺类抗精神病药，选择性阻断中脑-边缘系统多巴胺D2受体，对紧张性退缩、淡漠、幻觉妄想有效，低剂量有抗抑郁作用；有较强的止吐作用；锥体外系反应较轻，催乳素升高明显。',
'口服吸收慢，约2～6小时达血药峰浓度，生物利用度约30%；消除半衰期约8～9小时，主要以原形经肾排泄。',
'精神分裂症单纯型、偏执型、紧张型及慢性精神分裂症的孤僻、退缩、淡漠症状；抑郁症；亦用于止吐。',
'口服：精神分裂症开始一次100mg，一日2～3次，逐渐增至治疗量一日600～1200mg，维持量一日200～600mg；止吐一次100～200mg，一日2～3次。肌内注射：一次100mg，一日2次。静脉滴注：用于木僵、违拗患者，一日100～600mg，稀释后缓慢滴注。',
'催乳素升高所致泌乳、闭经、男性乳房发育；失眠、激动、兴奋；锥体外系反应较少；可致QT间期延长、心电图改变、血压变化；偶见恶性综合征。',
'对本品过敏者禁用；嗜铬细胞瘤、高血压患者、严重心血管疾病、严重肝病患者禁用；催乳素依赖性肿瘤（如乳腺癌、垂体催乳素瘤）患者禁用。',
'肝肾功能不全、心血管疾病、低血压、癫痫、躁狂症患者慎用；用药期间监测心电图、血压；出现恶性综合征应停药；用药期间避免驾驶。',
'过量可致锥体外系症状、低血压、心律失常、过度镇静，应洗胃并对症支持治疗。',
'孕妇用药应权衡利弊。可分泌入乳汁，哺乳期妇女使用期间应停止哺乳。',
'6岁以上儿童按成人剂量换算，应从小剂量开始，缓慢增加剂量。',
'老年人应从小剂量开始并监测血压及心电图。老年痴呆相关精神病患者使用抗精神病药死亡风险增加。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010601', 226);

-- 227 氯氮平
INSERT INTO XYIndex (ID, GenericName) VALUES (227, '氯氮平');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (227, '氯氮平', 'ldp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (227,
'化学药品说明书',
'片剂：25mg、50mg',
'本品为淡黄色片。',
'主要成分为氯氮平，为二苯二氮䓬类非典型抗精神病药。',
'非典型抗精神病药，对多巴胺D4受体及5-HT2A受体有较强拮抗作用，对D2受体作用较弱；对阳性和阴性症状均有效，对难治性精神分裂症有效；锥体外系反应少见；抗胆碱、抗组胺及α受体阻断作用较强，镇静作用强。',
'口服吸收迅速，约2.5小时达血药峰浓度，首过效应使生物利用度约50%～60%；血浆蛋白结合率约95%，消除半衰期约12小时，在肝内经CYP1A2等代谢。',
'难治性精神分裂症（其他抗精神病药治疗无效或不能耐受者），亦用于伴有自杀风险的精神分裂症。',
'口服。从小剂量开始，首次25mg，一日1～2次，然后每日增加25～50mg，如耐受良好，在开始治疗的第2周末将一日总量增至常用治疗量200～400mg，分次服用；最高量一日可达600mg。维持量一日100～200mg。',
'粒细胞减少或缺乏（可危及生命）；癫痫发作（剂量相关）；心肌炎、心肌病；直立性低血压、心动过速；流涎、便秘（严重者可致肠梗阻）、体重增加、血糖和血脂升高；过度镇静；发热；恶性综合征罕见。',
'对本品过敏者禁用；严重心、肝、肾疾病患者禁用；骨髓抑制、白细胞减少或有血液病史者禁用；癫痫患者禁用；昏迷、谵妄、严重中枢神经抑制状态者禁用；低血压患者禁用；青光眼、麻痹性肠梗阻患者禁用；12岁以下儿童不宜使用。',
'用药前及用药期间须定期检查白细胞计数和分类（治疗前18周每周1次，以后定期检查），白细胞低于3.5×10⁹/L不宜开始治疗，中性粒细胞明显下降时应停药；监测血糖、血脂、心电图；出现发热、咽痛等感染征象应立即查血常规；避免与卡马西平等骨髓抑制药合用；吸烟可降低血药浓度。',
'过量可致昏迷、谵妄、心动过速、低血压、呼吸抑制、惊厥、流涎。应洗胃、给予活性炭、对症支持治疗；低血压不可使用肾上腺素。',
'孕妇用药应权衡利弊（妊娠B类）。可分泌入乳汁，哺乳期妇女使用期间应停止哺乳。',
'12岁以下儿童不宜使用。',
'老年人对抗胆碱作用和心血管反应敏感，应从小剂量开始缓慢加量。老年痴呆相关精神病患者使用抗精神病药死亡风险增加。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010601', 227);

-- 228 阿立哌唑
INSERT INTO XYIndex (ID, GenericName) VALUES (228, '阿立哌唑');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (228, '阿立哌唑', 'alpz');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (228,
'化学药品说明书',
'片剂：5mg、10mg' || CHAR(13) || CHAR(10) || '口腔崩解片：5mg、10mg',
'本品为白色或类白色片。',
'主要成分为阿立哌唑，为喹啉酮类非典型抗精神病药。',
'多巴胺D2受体部分激动剂，在多巴胺功能亢进时起拮抗作用，在功能低下时起激动作用；同时部分激动5-HT1A受体、拮抗5-HT2A受体。对阳性和阴性症状均有效，锥体外系反应、催乳素升高及体重增加较少。',
'口服吸收良好，生物利用度约87%，3～5小时达血药峰浓度；血浆蛋白结合率约99%，消除半衰期约75小时，活性代谢物脱氢阿立哌唑约94小时；经CYP2D6和CYP3A4代谢。',
'精神分裂症；亦用于双相Ⅰ型障碍躁狂发作的治疗（按批准适应症）。',
'口服，一日1次，可与或不与食物同服。精神分裂症：起始一日10mg或15mg，有效剂量一日10～30mg，剂量调整间隔不少于2周；一日最大剂量30mg。与强CYP2D6或CYP3A4抑制剂合用时剂量减半。',
'静坐不能、焦虑、失眠、头痛、头晕、恶心、呕吐、便秘较常见；嗜睡；偶见直立性低血压、体重增加、迟发性运动障碍；罕见恶性综合征、病理性赌博等冲动控制障碍及癫痫发作。',
'对本品过敏者禁用。',
'心血管疾病、脑血管疾病、低血压、癫痫病史者慎用；监测血糖、体重；注意自杀风险；出现冲动控制障碍应减量或停药；用药期间避免驾驶。',
'过量可致嗜睡、呕吐、震颤、心动过速、QT延长，应洗胃、给予活性炭并对症支持治疗。',
'孕妇用药应权衡利弊（妊娠C类），妊娠晚期使用可致新生儿锥体外系反应或撤药症状。可分泌入乳汁，哺乳期妇女用药期间不宜哺乳。',
'13～17岁青少年精神分裂症起始一日2mg，逐渐增至推荐剂量一日10mg；13岁以下儿童的安全性和有效性尚未确立。',
'老年人按成人剂量，但应注意耐受性。老年痴呆相关精神病患者使用抗精神病药死亡风险增加。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010601', 228);

-- 229 阿米替林
INSERT INTO XYIndex (ID, GenericName) VALUES (229, '阿米替林');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (229, '阿米替林', 'amtl');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (229,
'化学药品说明书',
'盐酸阿米替林片：10mg、25mg',
'本品为糖衣片或薄膜衣片，除去包衣后显白色。',
'主要成分为盐酸阿米替林，为三环类抗抑郁药。',
'三环类抗抑郁药，抑制突触前膜对去甲肾上腺素和5-羟色胺的再摄取，增加突触间隙递质浓度；抗抑郁作用较强，镇静及抗胆碱作用亦强。',
'口服吸收完全，2～12小时达血药峰浓度；在肝内代谢为活性产物去甲替林；血浆蛋白结合率约90%，消除半衰期约10～26小时，经肾排泄。起效需1～2周。',
'各种抑郁症，尤适用于伴焦虑、失眠的抑郁症；亦可用于慢性神经病理性疼痛及儿童遗尿症（小剂量）。',
'口服。成人开始一次25mg，一日2～3次，然后根据病情和耐受情况逐渐增至一日150～250mg，分3次服用；高量一日不超过300mg；维持量一日50～150mg。',
'抗胆碱反应常见（口干、便秘、视物模糊、排尿困难、心动过速）；嗜睡、头晕、体重增加；直立性低血压；心电图改变（传导阻滞、QT延长）及心律失常；偶见癫痫发作、躁狂转相、肝损害、骨髓抑制。',
'严重心脏病、近期心肌梗死发作史、心脏传导阻滞者禁用；癫痫、青光眼、尿潴留、前列腺肥大、甲状腺功能亢进、肝功能损害者禁用；对三环类药物过敏者禁用；禁止与单胺氧化酶抑制剂合用（停用14日内亦禁用）。',
'用药期间监测心电图；注意自杀风险，一次处方量不宜过大；不宜突然停药；用药期间避免饮酒和驾驶；与其他中枢抑制药及抗胆碱药合用作用增强。',
'过量可致心律失常（QRS增宽）、低血压、惊厥、昏迷、抗胆碱中毒表现，可危及生命。应洗胃、给予活性炭、心电监护，QRS增宽或心律失常可静脉给予碳酸氢钠，惊厥用苯二氮䓬类。',
'孕妇用药应权衡利弊（妊娠C类）。可分泌入乳汁，哺乳期妇女使用期间应停止哺乳。',
'6岁以下儿童禁用；6岁以上儿童酌情减量。',
'老年人对抗胆碱作用及心血管反应敏感，易发生直立性低血压和意识障碍，应从小剂量开始，缓慢加量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010602', 229);

-- 230 氯米帕明
INSERT INTO XYIndex (ID, GenericName) VALUES (230, '氯米帕明');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (230, '氯米帕明', 'lmpm');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (230,
'化学药品说明书',
'盐酸氯米帕明片：10mg、25mg' || CHAR(13) || CHAR(10) || '注射液：2ml:25mg',
'片剂为糖衣片或薄膜衣片；注射液为无色澄明液体。',
'主要成分为盐酸氯米帕明，为三环类抗抑郁药。',
'三环类抗抑郁药，较强地抑制5-羟色胺再摄取，其代谢产物去甲氯米帕明抑制去甲肾上腺素再摄取；具有抗抑郁及抗强迫作用，抗胆碱作用较强。',
'口服吸收完全，首过效应明显，生物利用度约50%；2～6小时达血药峰浓度；消除半衰期约21小时（活性代谢物约36小时），经肝代谢、肾排泄。',
'各种抑郁状态；强迫症；恐怖症；伴发于发作性睡病的猝倒症。',
'口服。抑郁症与强迫症：开始一次25mg，一日2～3次，1～2周内缓慢增至治疗量一日150～250mg，高量一日不超过300mg。肌内注射或静脉滴注：一次25～50mg，一日1次，可逐渐增至一日100～150mg。',
'口干、便秘、出汗、震颤、视物模糊、排尿困难、头晕、嗜睡；性功能障碍；直立性低血压、心动过速、心电图改变；剂量较大时可诱发癫痫发作；偶见躁狂转相、5-羟色胺综合征（与其他5-羟色胺能药合用时）。',
'对三环类过敏者禁用；严重心脏病、近期心肌梗死、心脏传导阻滞者禁用；癫痫、青光眼、尿潴留者禁用；禁止与单胺氧化酶抑制剂合用（停用14日内亦禁用）。',
'用药期间监测心电图和血压；注意自杀风险；不宜突然停药；肝肾功能不全、甲状腺功能亢进、前列腺肥大者慎用；避免与其他5-羟色胺能药物合用。',
'过量可致心律失常、低血压、惊厥、昏迷，应洗胃、活性炭、心电监护并对症支持治疗。',
'孕妇用药应权衡利弊（妊娠C类），妊娠晚期使用可致新生儿撤药症状。可分泌入乳汁，哺乳期妇女使用期间应停止哺乳。',
'6岁以下儿童不宜使用；6岁以上儿童应在医师指导下从小剂量开始。',
'老年人从一日10mg开始，约10日内逐渐增至一日30～50mg，注意心血管反应及意识障碍。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010602', 230);

-- 231 文拉法辛
INSERT INTO XYIndex (ID, GenericName) VALUES (231, '文拉法辛');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (231, '文拉法辛', 'wlfx');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (231,
'化学药品说明书',
'盐酸文拉法辛片：25mg、37.5mg、50mg、75mg' || CHAR(13) || CHAR(10) || '缓释片：75mg、150mg' || CHAR(13) || CHAR(10) || '缓释胶囊：75mg、150mg',
'片剂为白色或类白色片；缓释胶囊内容物为白色小丸。',
'主要成分为盐酸文拉法辛，为5-羟色胺和去甲肾上腺素再摄取抑制剂（SNRI）。',
'5-羟色胺和去甲肾上腺素再摄取抑制剂，低剂量主要抑制5-羟色胺再摄取，较高剂量同时抑制去甲肾上腺素再摄取；对毒蕈碱、组胺及α肾上腺素受体几乎无亲和力。',
'口服吸收良好，在肝内经CYP2D6代谢为活性产物O-去甲基文拉法辛；普通片消除半衰期约5小时，活性代谢物约11小时；主要经肾排泄。',
'各种类型抑郁症（包括伴焦虑的抑郁症）；广泛性焦虑障碍（缓释制剂）。',
'口服，与食物同服。普通片：起始一日75mg，分2～3次服用，根据需要可每隔4日以上增加75mg，最高一日225mg（严重抑郁住院患者可至一日375mg）。缓释制剂：起始一日75mg，一日1次，必要时逐渐增至一日225mg。肝肾功能不全者减量。',
'恶心、口干、便秘、食欲减退、头晕、嗜睡、失眠、出汗、神经质、性功能障碍较常见；剂量依赖性血压升高；可见低钠血症、出血倾向；突然停药可出现撤药综合征；罕见5-羟色胺综合征、癫痫发作、躁狂转相。',
'对本品过敏者禁用；禁止与单胺氧化酶抑制剂合用（停用单胺氧化酶抑制剂14日内不得使用本品，停用本品7日内不得使用单胺氧化酶抑制剂）。',
'用药期间监测血压；注意自杀风险，尤其是青少年和治疗初期；停药须逐渐减量；有癫痫、躁狂史、青光眼（闭角型）者慎用；与抗凝药、阿司匹林合用增加出血风险。',
'过量可致嗜睡、心动过速、QT延长、低血压、惊厥、5-羟色胺综合征，严重者可致死。应洗胃、给予活性炭并对症支持治疗。',
'孕妇用药应权衡利弊（妊娠C类），妊娠晚期使用可致新生儿适应不良综合征。可分泌入乳汁，哺乳期妇女不宜使用。',
'18岁以下患者的安全性和有效性尚未确立，抗抑郁药可增加儿童和青少年自杀意念风险，不推荐使用。',
'老年人按成人剂量，但应注意低钠血症和血压变化。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010602', 231);

-- 232 米氮平
INSERT INTO XYIndex (ID, GenericName) VALUES (232, '米氮平');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (232, '米氮平', 'mdp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (232,
'化学药品说明书',
'片剂：15mg、30mg' || CHAR(13) || CHAR(10) || '口腔崩解片：15mg、30mg',
'本品为薄膜衣片或口腔崩解片。',
'主要成分为米氮平，为四环类去甲肾上腺素能和特异性5-羟色胺能抗抑郁药（NaSSA）。',
'拮抗中枢突触前α2肾上腺素受体，增加去甲肾上腺素和5-羟色胺的释放；同时拮抗5-HT2和5-HT3受体，使5-羟色胺主要作用于5-HT1A受体；强效拮抗组胺H1受体而有镇静作用。',
'口服吸收迅速，生物利用度约50%，约2小时达血药峰浓度；血浆蛋白结合率约85%，消除半衰期约20～40小时，经CYP2D6、CYP1A2、CYP3A4代谢，主要经肾排泄。',
'抑郁症，尤适用于伴失眠、焦虑、食欲减退的抑郁症。',
'口服，宜睡前服用。成人起始一日15mg，根据疗效逐渐增加，有效剂量一日15～45mg，一日1次或分2次服用。肝肾功能不全者应减量。',
'嗜睡、食欲增加和体重增加最常见；口干、便秘、头晕、水肿；可见氨基转移酶升高；罕见粒细胞缺乏（出现发热、咽痛应查血常规）、低钠血症、癫痫发作、躁狂转相。',
'对本品过敏者禁用；禁止与单胺氧化酶抑制剂合用（停用14日内亦禁用）。',
'注意自杀风险；出现发热、咽痛、口腔炎等感染征象时应检查血常规；癫痫、肝肾功能不全、心脏病、低血压、排尿困难、闭角型青光眼、糖尿病患者慎用；用药期间避免饮酒和驾驶；停药应逐渐减量。',
'过量主要表现为过度镇静、定向障碍、心动过速、轻度血压变化，应洗胃、给予活性炭并对症支持治疗。',
'孕妇用药应权衡利弊（妊娠C类）。可少量分泌入乳汁，哺乳期妇女不宜使用。',
'18岁以下患者不推荐使用，抗抑郁药可增加儿童和青少年自杀意念风险。',
'老年人清除率降低，应慎用，从低剂量开始。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010602', 232);

-- 233 丁螺环酮
INSERT INTO XYIndex (ID, GenericName) VALUES (233, '丁螺环酮');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (233, '丁螺环酮', 'dlht');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (233,
'化学药品说明书',
'盐酸丁螺环酮片：5mg、10mg',
'本品为白色片。',
'主要成分为盐酸丁螺环酮，为氮杂螺环癸烷二酮类抗焦虑药。',
'5-HT1A受体部分激动剂，具有抗焦虑作用，无明显镇静、催眠、抗惊厥及肌肉松弛作用，不产生明显依赖性；起效较慢（1～2周）。',
'口服吸收快而完全，首过效应明显，生物利用度约4%；0.5～1小时达血药峰浓度，血浆蛋白结合率约95%，消除半衰期约2～3小时，经CYP3A4代谢，主要经肾排泄。',
'各种焦虑性障碍，尤其是广泛性焦虑障碍。',
'口服。开始一次5mg，一日2～3次；第2周可加至一次10mg，一日2～3次。常用治疗量一日20～40mg，一日最大剂量不超过60mg。',
'头晕、头痛、恶心、神经紧张、兴奋、失眠较常见；少见视物模糊、口干、便秘、疲乏、胸闷；罕见锥体外系反应。',
'对本品过敏者禁用；癫痫、青光眼、重症肌无力、白细胞减少者禁用；孕妇、哺乳期妇女及儿童禁用；严重肝肾功能不全者禁用。',
'用药期间避免驾驶及操作机器；不宜与单胺氧化酶抑制剂合用；与CYP3A4强抑制剂合用应减量；不能用于苯二氮䓬类的快速替代，从苯二氮䓬类换用时应逐渐减停后者。',
'过量可致恶心、呕吐、头晕、嗜睡、瞳孔缩小、胃部不适，应洗胃并对症支持治疗。',
'孕妇及哺乳期妇女禁用。',
'儿童禁用。',
'老年人按成人剂量慎用，注意个体耐受。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010603', 233);

-- 234 碳酸锂
INSERT INTO XYIndex (ID, GenericName) VALUES (234, '碳酸锂');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (234, '碳酸锂', 'tsl');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (234,
'化学药品说明书',
'片剂：0.1g、0.25g' || CHAR(13) || CHAR(10) || '缓释片：0.3g',
'片剂为白色片；缓释片为白色或类白色片。',
'主要成分为碳酸锂，为心境稳定剂。',
'锂盐可抑制脑内去甲肾上腺素及多巴胺的释放并促进其再摄取，影响第二信使系统（抑制肌醇单磷酸酶），具有抗躁狂及预防双相情感障碍复发的作用；治疗窗窄。',
'口服吸收迅速完全，普通片1～2小时达血药峰浓度；不与血浆蛋白结合，分布于全身体液，脑脊液浓度约为血浓度的一半；消除半衰期约20～24小时，几乎全部以原形经肾排泄，钠摄入减少或脱水时锂排泄减少。',
'躁狂症，对躁狂和抑郁交替发作的双相情感障碍有预防复发作用；亦可用于分裂情感性精神障碍。',
'口服，餐后服用。成人治疗躁狂：一日0.6～2g，分2～3次服用，宜从小剂量开始，3～5日内逐渐增加至治疗量；维持量一日0.5～1g。须监测血锂浓度：急性治疗期维持在0.6～1.2mmol/L，维持治疗期0.4～0.8mmol/L，不得超过1.4mmol/L。',
'早期常见口干、烦渴、多尿、恶心、呕吐、腹泻、手细震颤、乏力；长期使用可致甲状腺功能减退、甲状腺肿、肾性尿崩症、体重增加、痤疮；血锂浓度过高可致锂中毒（粗大震颤、共济失调、构音障碍、意识障碍、抽搐、心律失常）。',
'肾功能不全者禁用；严重心血管疾病者禁用；脱水、低钠血症患者禁用；对本品过敏者禁用；孕妇（尤其妊娠早期）禁用。',
'治疗期间必须定期监测血锂浓度、肾功能、甲状腺功能及心电图；保持正常钠盐和液体摄入，腹泻、呕吐、大量出汗时注意调整剂量；与利尿药、非甾体抗炎药、血管紧张素转换酶抑制剂合用可升高血锂浓度；癫痫、帕金森病、甲状腺功能减退者慎用。',
'锂中毒表现为呕吐、腹泻、粗大震颤、共济失调、意识模糊、抽搐、昏迷及心律失常。应立即停药，纠正水电解质紊乱，静脉补充生理盐水促进排泄，严重者（血锂>2.5mmol/L或有神经症状）行血液透析。',
'可致胎儿心血管畸形（Ebstein畸形），孕妇禁用（妊娠D类）。可分泌入乳汁，哺乳期妇女使用期间应停止哺乳。',
'12岁以下儿童不宜使用；12岁以上从小剂量开始，根据血锂浓度调整剂量。',
'老年人肾脏清除率降低，易发生锂中毒，应减量并密切监测血锂浓度，维持在较低水平。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010604', 234);

-- 235 羟氯喹
INSERT INTO XYIndex (ID, GenericName) VALUES (235, '羟氯喹');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (235, '羟氯喹', 'qlk');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (235,
'化学药品说明书',
'硫酸羟氯喹片：0.1g、0.2g',
'本品为薄膜衣片，除去包衣后显白色或类白色。',
'主要成分为硫酸羟氯喹，为4-氨基喹啉类抗疟药及改善病情抗风湿药。',
'具有免疫调节和抗炎作用，可干扰抗原提呈、抑制Toll样受体信号及细胞因子产生，对类风湿关节炎和红斑狼疮有缓解病情作用；亦有抗疟作用。起效缓慢，常需数周至数月。',
'口服吸收迅速，生物利用度约74%，3～4小时达血药峰浓度；广泛分布于组织，在眼、皮肤、肝、肾中蓄积；终末消除半衰期长达40～50日，主要经肾排泄。',
'类风湿关节炎；青少年慢性关节炎；盘状红斑狼疮和系统性红斑狼疮；由阳光引发或加剧的皮肤病变。',
'口服，餐时服用。成人首次剂量一日0.4g，分1～2次服用；维持量一日0.2～0.4g，一日剂量不超过6.5mg/kg（按理想体重计）。',
'视网膜病变（长期使用，与累积剂量相关）、角膜沉积、视物模糊；恶心、腹泻、腹痛；皮疹、瘙痒、色素沉着、脱发；头痛、头晕；偶见心肌病、QT间期延长、低血糖、骨髓抑制；葡萄糖-6-磷酸脱氢酶缺乏者可发生溶血。',
'对4-氨基喹啉类化合物过敏者禁用；已有4-氨基喹啉类药物所致视网膜病变或视野改变者禁用；6岁以下儿童禁用（0.2g片剂不适用）。',
'开始治疗前及治疗期间定期进行眼科检查（视力、视野、眼底），出现视力改变应立即停药；定期检查血常规；肝肾功能不全、心脏病、银屑病、卟啉病、葡萄糖-6-磷酸脱氢酶缺乏者慎用；与可延长QT间期的药物合用应谨慎；放置于儿童不能接触处（儿童误服可致命）。',
'过量可迅速出现头痛、视觉障碍、心血管虚脱、惊厥、低钾血症及心律失常，儿童尤为危险。应立即洗胃、给予活性炭并对症支持治疗，监测心电图。',
'孕妇用药应权衡利弊，系统性红斑狼疮孕妇在医师指导下可继续使用。可少量分泌入乳汁，哺乳期妇女用药应权衡利弊。',
'6岁以下儿童禁用。儿童剂量按体重计算，一日不超过6.5mg/kg，最大一日0.4g。',
'老年人应注意视网膜毒性及肾功能，按体重控制剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010402', 235);
