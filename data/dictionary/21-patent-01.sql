-- Chinese patent medicines, batch 1: 101–125.

-- 101 九味羌活丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (101, '九味羌活丸', 'jwqhw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (101,
    'OTC中成药',
    '水丸，每袋装6g；每袋装9g。',
    '本品为棕褐色的水丸；气香，味辛、微苦。',
    '羌活、防风、苍术、细辛、川芎、白芷、黄芩、甘草、地黄。',
    '疏风解表，散寒除湿。用于外感风寒挟湿所致的感冒，症见恶寒、发热、无汗、头重而痛、肢体酸痛。',
    '姜葱汤或温开水送服。一次6～9g，一日2～3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．不宜在服药期间同时服用滋补性中药。' || CHAR(13) || CHAR(10) || '3．风热感冒者不适用，其表现为发热重、微恶风、有汗、口渴、咽痛。' || CHAR(13) || CHAR(10) || '4．阴虚内热者慎用；高血压、心脏病、肝病、糖尿病、肾病等慢性病严重者，以及孕妇、哺乳期妇女、儿童、年老体弱者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '5．本品含细辛，不宜过量或长期服用。' || CHAR(13) || CHAR(10) || '6．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910101', 101);

-- 102 正柴胡饮颗粒
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (102, '正柴胡饮颗粒', 'zchykl');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (102,
    'OTC中成药',
    '每袋装10g；每袋装3g（无蔗糖）。',
    '本品为棕黄色至棕褐色的颗粒；味甜、微苦，或味微苦（无蔗糖）。',
    '柴胡、陈皮、防风、甘草、赤芍、生姜。',
    '发散风寒，解热止痛。用于外感风寒所致的发热恶寒、无汗、头痛、鼻塞、喷嚏、咽痒咳嗽、四肢酸痛；流行性感冒初起、轻度上呼吸道感染见上述证候者。',
    '开水冲服。一次10g或3g（无蔗糖），一日3次；小儿酌减或遵医嘱。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．不宜在服药期间同时服用滋补性中药。' || CHAR(13) || CHAR(10) || '3．风热感冒者不适用。' || CHAR(13) || CHAR(10) || '4．糖尿病患者宜选用无蔗糖型；高血压、心脏病、肝病、肾病等慢性病严重者，以及孕妇、哺乳期妇女、年老体弱者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '5．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910101', 102);

-- 103 柴胡注射液
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (103, '柴胡注射液', 'chzsy');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (103,
    '中成药说明书',
    '每支装2ml。',
    '本品为无色或微乳白色的澄明液体；气芳香。',
    '北柴胡。',
    '清热解表。用于治疗感冒、流行性感冒及疟疾等的发热。',
    '肌内注射。一次2～4ml，一日1～2次。',
    '可见过敏反应，如皮疹、瘙痒、呼吸困难、心悸、血压下降，严重者可出现过敏性休克；亦可见头晕、恶心、呕吐及注射部位疼痛等。',
    '1．对本品或含有柴胡的制剂过敏或有严重不良反应病史者禁用。' || CHAR(13) || CHAR(10) || '2．儿童禁用。',
    '1．本品不良反应包括过敏性休克，应在有抢救条件的医疗机构使用，用药后出现过敏反应或其他严重不良反应须立即停药并及时救治。' || CHAR(13) || CHAR(10) || '2．严格按照规定的给药途径（肌内注射）和用法用量使用，不得超剂量、长期连续用药。' || CHAR(13) || CHAR(10) || '3．本品应单独使用，禁忌与其他药品混合配伍使用。' || CHAR(13) || CHAR(10) || '4．用药前应仔细检查药液，出现浑浊、沉淀、变色、漏气或瓶身细微破裂者均不得使用。' || CHAR(13) || CHAR(10) || '5．孕妇、哺乳期妇女、老年人、过敏体质者及初次使用者应慎用，并加强用药监护。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910102', 103);

-- 104 芎菊上清丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (104, '芎菊上清丸', 'xjsqw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (104,
    'OTC中成药',
    '水丸，每袋装6g。',
    '本品为棕黄色至棕褐色的水丸；气香，味苦。',
    '川芎、菊花、黄芩、栀子、蔓荆子（炒）、黄连、薄荷、连翘、荆芥穗、羌活、藁本、桔梗、防风、甘草、白芷。',
    '清热解表，散风止痛。用于外感风邪引起的恶风身热、偏正头痛、鼻流清涕、牙疼喉痛。',
    '口服。一次6g，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣食物。' || CHAR(13) || CHAR(10) || '2．体虚者慎用；孕妇慎用。' || CHAR(13) || CHAR(10) || '3．高血压、心脏病、肝病、糖尿病、肾病等慢性病严重者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '4．头痛剧烈或服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910102', 104), ('Z02911501', 104);

-- 105 川芎茶调丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (105, '川芎茶调丸', 'cxctw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (105,
    'OTC中成药',
    '水丸，每袋装6g；浓缩丸，每8丸相当于原药材3g。',
    '本品为黄褐色至棕褐色的水丸或浓缩丸；气香，味辛、甘、微苦。',
    '川芎、白芷、羌活、细辛、防风、荆芥、薄荷、甘草。',
    '疏风止痛。用于外感风邪所致的头痛，或有恶寒、发热、鼻塞。',
    '饭后清茶送服。水丸一次3～6g，一日2次；浓缩丸一次8丸，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '2．久痛气虚、血虚或肝肾阴虚、肝阳上亢所致头痛者不宜服用。' || CHAR(13) || CHAR(10) || '3．孕妇慎用。' || CHAR(13) || CHAR(10) || '4．高血压、心脏病等慢性病严重者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '5．本品含细辛，不宜过量或长期服用。' || CHAR(13) || CHAR(10) || '6．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911501', 105);

-- 106 天麻钩藤颗粒
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (106, '天麻钩藤颗粒', 'tmgtkl');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (106,
    '中成药说明书',
    '每袋装5g（无蔗糖）；每袋装10g。',
    '本品为黄棕色至棕褐色的颗粒；味微甜、微苦，或味微苦（无蔗糖）。',
    '天麻、钩藤、石决明、栀子、黄芩、牛膝、杜仲（盐制）、益母草、桑寄生、首乌藤、茯苓。',
    '平肝息风，清热安神。用于肝阳上亢所引起的头痛、眩晕、耳鸣、眼花、震颤、失眠；高血压见上述证候者。',
    '开水冲服。一次1袋，一日3次；或遵医嘱。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌辛辣、油腻食物，戒烟酒。' || CHAR(13) || CHAR(10) || '2．血虚头痛者不宜使用；阴虚动风者不宜使用。' || CHAR(13) || CHAR(10) || '3．本品含牛膝、益母草，孕妇慎用。' || CHAR(13) || CHAR(10) || '4．用于高血压时应监测血压，血压明显升高或症状加重者应及时就医，不宜擅自停用原降压药。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911502', 106);

-- 107 松龄血脉康胶囊
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (107, '松龄血脉康胶囊', 'slxmkjn');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (107,
    '中成药说明书',
    '每粒装0.5g。',
    '本品为硬胶囊，内容物为棕褐色的粉末；气微香，味微苦。',
    '鲜松叶、葛根、珍珠层粉。',
    '平肝潜阳，镇心安神。用于肝阳上亢所致的头痛、眩晕、急躁易怒、心悸、失眠；高血压病及原发性高脂血症见上述证候者。',
    '口服。一次3粒，一日3次；或遵医嘱。',
    '个别患者服药后可出现轻度腹泻、胃脘胀满等，饭后服用有助于减轻或改善这些症状。',
    '对本品过敏者禁用。',
    '1．忌辛辣、油腻食物，戒烟酒。' || CHAR(13) || CHAR(10) || '2．气血不足所致头痛、眩晕者不宜使用。' || CHAR(13) || CHAR(10) || '3．用于高血压时应监测血压，必要时在医师指导下与其他降压药合用。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911502', 107);

-- 108 苏合香丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (108, '苏合香丸', 'shxw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (108,
    '中成药说明书',
    '大蜜丸，每丸重3g；水蜜丸，每丸重2.4g。',
    '本品为赭红色的大蜜丸或水蜜丸；气芳香，味微苦、辛。',
    '苏合香、安息香、冰片、水牛角浓缩粉、人工麝香、檀香、沉香、丁香、香附、木香、乳香（制）、荜茇、白术、诃子肉、朱砂。',
    '芳香开窍，行气止痛。用于痰迷心窍所致的痰厥昏迷、中风偏瘫、肢体不利，以及中暑、心胃气痛。',
    '口服。一次1丸，一日1～2次。',
    '尚不明确。',
    '孕妇禁用。',
    '1．本品含朱砂，不宜过量或长期服用；肝肾功能不全者慎用。' || CHAR(13) || CHAR(10) || '2．热病、阳闭证及脱证者不宜使用。' || CHAR(13) || CHAR(10) || '3．中风病正气不足者慎用，或配合扶正中药服用。' || CHAR(13) || CHAR(10) || '4．昏迷不能口服者可鼻饲给药；急重症应结合其他抢救措施。',
    '本品含朱砂，过量或长期服用可致汞蓄积中毒，出现口腔炎、恶心呕吐、腹痛腹泻及肾功能损害等；一旦发生应立即停药并就医。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910802', 108);

-- 109 肾炎康复片
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (109, '肾炎康复片', 'sykfp');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (109,
    '中成药说明书',
    '薄膜衣片，每片重0.48g；糖衣片，片心重0.3g。',
    '本品为薄膜衣片或糖衣片，除去包衣后显棕褐色；味苦。',
    '西洋参、人参、地黄、杜仲（盐制）、山药、白花蛇舌草、黑豆、土茯苓、益母草、丹参、泽泻、白茅根、桔梗。',
    '益气养阴，健脾补肾，清解余毒。用于气阴两虚，脾肾不足，水湿内停所致的体虚浮肿，腰膝酸软，疲倦乏力，蛋白尿，血尿；慢性肾炎见上述证候者。',
    '口服。一次5片（每片重0.48g）或8片（片心重0.3g），一日3次；小儿酌减或遵医嘱。',
    '尚不明确。',
    '孕妇禁用。',
    '1．服药期间忌辛辣、肥甘等刺激性食物；禁房事。' || CHAR(13) || CHAR(10) || '2．急性肾炎所致水肿者不宜使用。' || CHAR(13) || CHAR(10) || '3．服药期间应定期复查尿常规及肾功能。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911603', 109);

-- 110 五苓散
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (110, '五苓散', 'wls');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (110,
    '中成药说明书',
    '每袋装6g；每袋装9g。',
    '本品为淡黄色的粉末；气微香，味微辛。',
    '茯苓、泽泻、猪苓、肉桂、白术（炒）。',
    '温阳化气，利湿行水。用于阳不化气、水湿内停所致的水肿，症见小便不利、水肿腹胀、呕逆泄泻、渴不思饮。',
    '口服。一次6～9g，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．湿热下注、阴虚津亏所致小便不利者不宜使用。' || CHAR(13) || CHAR(10) || '2．孕妇慎用。' || CHAR(13) || CHAR(10) || '3．服药期间饮食宜清淡，忌生冷、油腻。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911603', 110);

-- 111 血脂康胶囊
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (111, '血脂康胶囊', 'xzkjn');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (111,
    '中成药说明书',
    '每粒装0.3g。',
    '本品为硬胶囊，内容物为紫红色的粉末；气微，味淡。',
    '红曲。',
    '化浊降脂，活血化瘀，健脾消食。用于痰阻血瘀所致的高脂血症，症见气短、乏力、头晕、头痛、胸闷、腹胀、食少纳呆等；也可用于由高脂血症及动脉粥样硬化引起的心脑血管疾病的辅助治疗。',
    '口服。一次2粒，一日2次，早晚饭后服用；轻、中度患者一日2粒，晚饭后服用；或遵医嘱。',
    '一般耐受性良好，大部分不良反应轻微而短暂。主要为胃肠道不适，如胃痛、腹胀、胃部灼热等；偶可引起血清氨基转移酶和肌酸磷酸激酶可逆性升高；罕见乏力、口干、头晕、头痛、肌痛、皮疹等。',
    '1．对本品过敏者禁用。' || CHAR(13) || CHAR(10) || '2．活动性肝炎或无法解释的血清氨基转移酶升高者禁用。',
    '1．用药期间应定期检查血脂、血清氨基转移酶和肌酸磷酸激酶；有肝病史者尤其要注意监测肝功能。' || CHAR(13) || CHAR(10) || '2．治疗中如血清氨基转移酶升高达正常上限3倍以上，或肌酸磷酸激酶显著升高，或出现不明原因的肌痛、肌无力，应停药并就医。' || CHAR(13) || CHAR(10) || '3．本品含洛伐他汀等他汀类成分，不宜与其他调血脂药合用；与环孢素、贝特类、烟酸、大环内酯类抗生素、唑类抗真菌药合用可增加肌病风险。' || CHAR(13) || CHAR(10) || '4．孕妇及哺乳期妇女不宜使用；儿童用药的安全性和有效性尚未确立。' || CHAR(13) || CHAR(10) || '5．饮食宜清淡，配合控制饮食与运动。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911605', 111);

-- 112 小金丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (112, '小金丸', 'xjw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (112,
    '中成药说明书',
    '每100丸重3g；每100丸重6g；每10丸重6g；每瓶（袋）装0.6g。',
    '本品为黑褐色的糊丸；气香，味微苦。',
    '人工麝香、木鳖子（去壳去油）、制草乌、枫香脂、乳香（制）、没药（制）、五灵脂（醋炒）、当归（酒炒）、地龙、香墨。',
    '散结消肿，化瘀止痛。用于痰气凝滞所致的瘰疬、瘿瘤、乳岩、乳癖，症见肌肤或肌肤下肿块一处或数处、推之能动，或骨及骨关节肿大、皮色不变、肿硬作痛。',
    '打碎后口服。一次1.2～3g，一日2次；小儿酌减。',
    '可见皮肤瘙痒、皮疹、胃肠道不适等。',
    '孕妇禁用。',
    '1．疮疡阳证者不宜使用。' || CHAR(13) || CHAR(10) || '2．本品含制草乌、木鳖子，不宜过量或长期服用。' || CHAR(13) || CHAR(10) || '3．脾胃虚弱者慎用；肝、肾功能不全者慎用。' || CHAR(13) || CHAR(10) || '4．哺乳期妇女慎用。',
    '本品含制草乌（乌头碱类）及木鳖子，过量服用可致口舌及四肢麻木、恶心呕吐、心悸、心律失常等中毒表现；一旦发生应立即停药并就医。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920102', 112);

-- 113 坤泰胶囊
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (113, '坤泰胶囊', 'ktjn');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (113,
    '中成药说明书',
    '每粒装0.5g。',
    '本品为硬胶囊，内容物为棕褐色的颗粒和粉末；味苦。',
    '熟地黄、黄连、白芍、黄芩、阿胶、茯苓。',
    '滋阴清热，安神除烦。用于绝经期前后诸证，阴虚火旺者，症见潮热面红、自汗盗汗、心烦不宁、失眠多梦、头晕耳鸣、腰膝酸软、手足心热；妇女卵巢功能衰退更年期综合征见上述表现者。',
    '口服。一次4粒，一日3次，2～4周为一疗程；或遵医嘱。',
    '偶见服药后腹胀、胃痛，可改为饭后服药或停药处理。',
    '对本品过敏者禁用。',
    '1．忌辛辣、生冷食物。' || CHAR(13) || CHAR(10) || '2．感冒时不宜服用。' || CHAR(13) || CHAR(10) || '3．脾胃虚寒、大便溏薄者慎用。' || CHAR(13) || CHAR(10) || '4．月经紊乱或绝经后阴道出血者，应先去医院明确诊断。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920203', 113);

-- 114 更年安片
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (114, '更年安片', 'gnap');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (114,
    'OTC中成药',
    '薄膜衣片，每片重0.31g；糖衣片，片心重0.3g。',
    '本品为薄膜衣片或糖衣片，除去包衣后显棕褐色；味甘、微苦。',
    '地黄、泽泻、麦冬、熟地黄、玄参、茯苓、仙茅、磁石、牡丹皮、珍珠母、五味子、首乌藤、制何首乌、浮小麦、钩藤。',
    '滋阴清热，除烦安神。用于肾阴虚所致的绝经前后诸证，症见烘热出汗、眩晕耳鸣、手足心热、烦躁不安；更年期综合征见上述证候者。',
    '口服。一次6片，一日2～3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌辛辣食物。' || CHAR(13) || CHAR(10) || '2．感冒时不宜服用。' || CHAR(13) || CHAR(10) || '3．本品含制何首乌，有肝病史或肝功能异常者慎用；服药期间如出现全身乏力、食欲不振、厌油、恶心、尿黄、目黄、皮肤黄染等，应立即停药并就医。' || CHAR(13) || CHAR(10) || '4．伴有月经紊乱或其他疾病如高血压、心脏病、糖尿病、肾病者，应在医师指导下服用。' || CHAR(13) || CHAR(10) || '5．服药2周症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920203', 114);

-- 115 小儿化毒散
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (115, '小儿化毒散', 'xehds');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (115,
    '中成药说明书',
    '每袋装0.6g。',
    '本品为黄棕色至棕褐色的粉末；气香，味苦。',
    '人工牛黄、珍珠、雄黄、大黄、黄连、甘草、天花粉、川贝母、赤芍、乳香（制）、没药（制）、冰片。',
    '清热解毒，活血消肿。用于热毒内蕴、毒邪未尽所致的口疮肿痛、疮疡溃烂、烦躁口渴、大便秘结。',
    '口服。一次0.6g，一日1～2次；3岁以内小儿酌减。外用，敷于患处。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．本品含雄黄，不宜过量或长期服用。' || CHAR(13) || CHAR(10) || '2．脾胃虚弱、大便溏薄者慎用。' || CHAR(13) || CHAR(10) || '3．服药期间忌辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '4．外用时患处皮肤破溃广泛者慎用。',
    '本品含雄黄（含砷），过量或长期服用可致砷中毒，出现恶心呕吐、腹痛腹泻、皮疹及肝肾损害等；一旦发生应立即停药并就医。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920302', 115);

-- 116 小儿泻速停颗粒
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (116, '小儿泻速停颗粒', 'xexstkl');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (116,
    'OTC中成药',
    '每袋装3g；每袋装5g；每袋装10g。',
    '本品为棕黄色至棕色的颗粒；味甜、微苦。',
    '地锦草、儿茶、乌梅、山楂（炒焦）、茯苓、白芍、甘草。',
    '清热利湿，健脾止泻，缓急止痛。用于小儿湿热壅遏大肠所致的泄泻，症见大便稀薄如水样、腹痛、纳差；小儿秋季腹泻及迁延性、慢性腹泻见上述证候者。',
    '口服。6个月以下一次1.5～3g；6个月至1岁以内一次3～6g；1～3岁一次6～9g；3～7岁一次10～15g；7～12岁一次15～20g；一日3～4次；或遵医嘱。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌食生冷、油腻及不易消化食物。' || CHAR(13) || CHAR(10) || '2．婴儿应在医师指导下服用。' || CHAR(13) || CHAR(10) || '3．腹泻严重，有较明显脱水表现者应及时就医。' || CHAR(13) || CHAR(10) || '4．服药2天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920303', 116);

-- 117 一清颗粒
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (117, '一清颗粒', 'yqkl');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (117,
    'OTC中成药',
    '每袋装7.5g。',
    '本品为黄褐色的颗粒；味微甜、苦。',
    '黄连、大黄、黄芩。',
    '清热泻火解毒，化瘀凉血止血。用于火毒血热所致的身热烦躁、目赤口疮、咽喉及牙龈肿痛、大便秘结，及吐血、咯血、衄血、痔血；咽炎、扁桃体炎、牙龈炎见上述证候者。',
    '开水冲服。一次7.5g，一日3～4次。',
    '偶见皮疹、恶心、腹泻、腹痛。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣食物。' || CHAR(13) || CHAR(10) || '2．孕妇慎用；阴虚火旺、脾胃虚寒者慎用。' || CHAR(13) || CHAR(10) || '3．出现腹泻时可酌情减量。' || CHAR(13) || CHAR(10) || '4．出血量多者应及时就医。' || CHAR(13) || CHAR(10) || '5．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910401', 117);

-- 118 疏风解毒胶囊
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (118, '疏风解毒胶囊', 'sfjdjn');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (118,
    '中成药说明书',
    '每粒装0.52g。',
    '本品为硬胶囊，内容物为棕褐色的颗粒和粉末；味苦。',
    '虎杖、连翘、板蓝根、柴胡、败酱草、马鞭草、芦根、甘草。',
    '疏风清热，解毒利咽。用于急性上呼吸道感染属风温肺热证，症见发热、恶风、咽痛、头痛、鼻塞、流浊涕、咳嗽等。',
    '口服。一次4粒，一日3次。',
    '偶见恶心。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．风寒感冒者不适用。' || CHAR(13) || CHAR(10) || '3．脾胃虚寒者慎用。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910402', 118);

-- 119 银黄口服液
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (119, '银黄口服液', 'yhkfy');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (119,
    'OTC中成药',
    '每支装10ml。',
    '本品为红棕色的澄清液体；味甜、微苦。',
    '金银花提取物、黄芩提取物。',
    '清热疏风，利咽解毒。用于外感风热、肺胃热盛所致的咽干、咽痛、喉核肿大、口渴、发热；急慢性扁桃体炎、急慢性咽炎、上呼吸道感染见上述证候者。',
    '口服。一次10～20ml，一日3次；小儿酌减。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、鱼腥食物。' || CHAR(13) || CHAR(10) || '2．不宜在服药期间同时服用温补性中药。' || CHAR(13) || CHAR(10) || '3．脾气虚寒、大便溏者慎用。' || CHAR(13) || CHAR(10) || '4．孕妇、儿童及有慢性病者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '5．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910402', 119), ('Z02920503', 119);

-- 120 蓝芩口服液
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (120, '蓝芩口服液', 'lqkfy');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (120,
    '中成药说明书',
    '每支装10ml。',
    '本品为棕红色至棕褐色的液体；味甜、微苦。',
    '板蓝根、黄芩、栀子、黄柏、胖大海。',
    '清热解毒，利咽消肿。用于急性咽炎、肺胃实热证所致的咽痛、咽干、咽部灼热。',
    '口服。一次20ml，一日3次。',
    '个别患者服药后出现轻度腹泻。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣食物。' || CHAR(13) || CHAR(10) || '2．脾胃虚寒者慎用。' || CHAR(13) || CHAR(10) || '3．孕妇慎用。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910402', 120), ('Z02920503', 120);

-- 121 复方黄连素片
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (121, '复方黄连素片', 'ffhlsp');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (121,
    'OTC中成药',
    '每片含盐酸小檗碱30mg。',
    '本品为糖衣片或薄膜衣片，除去包衣后显黄色；味苦。',
    '盐酸小檗碱、木香、吴茱萸、白芍。',
    '清热燥湿，行气止痛，止痢止泻。用于大肠湿热，赤白下痢，里急后重或暴注下泻，肛门灼热；肠炎、痢疾见上述证候者。',
    '口服。一次4片，一日3次。',
    '偶见恶心、呕吐、皮疹和药物热，停药后消失。',
    '1．对本品过敏者禁用。' || CHAR(13) || CHAR(10) || '2．溶血性贫血患者及葡萄糖-6-磷酸脱氢酶缺乏患者禁用。',
    '1．忌烟、酒及辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '2．妊娠期头3个月慎用。' || CHAR(13) || CHAR(10) || '3．腹泻严重、伴发热或有脱水表现者应及时就医。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910403', 121);

-- 122 消炎利胆片
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (122, '消炎利胆片', 'xyldp');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (122,
    '中成药说明书',
    '薄膜衣片，每片重0.26g（相当于饮片2.6g）；糖衣片，片心重0.25g（相当于饮片2.6g）。',
    '本品为薄膜衣片或糖衣片，除去包衣后显灰绿色至棕褐色；味苦。',
    '穿心莲、溪黄草、苦木。',
    '清热，祛湿，利胆。用于肝胆湿热所致的胁痛、口苦；急性胆囊炎、胆管炎见上述证候者。',
    '口服。一次6片，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．本品所含苦木有小毒，不宜过量或长期服用。' || CHAR(13) || CHAR(10) || '2．脾胃虚寒者慎用；孕妇慎用。' || CHAR(13) || CHAR(10) || '3．服药期间忌烟酒及油腻厚味食物。' || CHAR(13) || CHAR(10) || '4．用于急性胆囊炎、胆管炎时，如发热、腹痛加重或出现黄疸，应及时就医。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910404', 122);

-- 123 护肝片
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (123, '护肝片', 'hgp');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (123,
    '中成药说明书',
    '糖衣片，片心重0.35g；薄膜衣片，每片重0.36g。',
    '本品为糖衣片或薄膜衣片，除去包衣后显棕色至褐色；味苦。',
    '柴胡、茵陈、板蓝根、五味子、猪胆粉、绿豆。',
    '疏肝理气，健脾消食。具有降低转氨酶作用。用于慢性肝炎及早期肝硬化等。',
    '口服。一次4片，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '2．用药期间应定期复查肝功能。' || CHAR(13) || CHAR(10) || '3．孕妇慎用。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910404', 123);

-- 124 龙胆泻肝丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (124, '龙胆泻肝丸', 'ldxgw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (124,
    'OTC中成药',
    '水丸，每袋装6g；大蜜丸，每丸重6g。',
    '本品为暗黄色的水丸，或为棕褐色至黑褐色的大蜜丸；味苦。',
    '龙胆、柴胡、黄芩、栀子（炒）、泽泻、木通、车前子（盐炒）、当归（酒炒）、地黄、甘草（蜜炙）。',
    '清肝胆，利湿热。用于肝胆湿热，头晕目赤，耳鸣耳聋，耳肿疼痛，胁痛口苦，尿赤涩痛，湿热带下。',
    '口服。水丸一次3～6g，大蜜丸一次1～2丸，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣食物。' || CHAR(13) || CHAR(10) || '2．不宜在服药期间同时服用滋补性中药。' || CHAR(13) || CHAR(10) || '3．脾胃虚寒者不宜使用；孕妇慎用；年老体弱者慎用。' || CHAR(13) || CHAR(10) || '4．本品苦寒，不宜久服；服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910404', 124), ('Z02911602', 124);

-- 125 保济丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (125, '保济丸', 'bjw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (125,
    'OTC中成药',
    '每瓶装1.85g；每瓶装3.7g。',
    '本品为朱红色的水丸；气芳香，味微苦、辛。',
    '钩藤、菊花、蒺藜、厚朴、木香、苍术、天花粉、广藿香、葛根、化橘红、白芷、薏苡仁、稻芽、薄荷、茯苓、广东神曲。',
    '解表，祛湿，和中。用于暑湿感冒，症见发热头痛、腹痛腹泻、恶心呕吐、肠胃不适；亦可用于晕车晕船。',
    '口服。一次1.85～3.7g，一日3次。',
    '尚不明确。',
    '孕妇禁用。',
    '1．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．外感燥热者不宜服用。' || CHAR(13) || CHAR(10) || '3．高血压、心脏病、肝病、糖尿病、肾病等慢性病严重者，以及儿童、哺乳期妇女、年老体弱者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '4．吐泻严重者应及时就医。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z029105', 125);
