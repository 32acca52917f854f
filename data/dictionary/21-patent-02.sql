-- Chinese patent medicines, batch 2: 126–150.

-- 126 理中丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (126, '理中丸', 'lzw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (126,
    'OTC中成药',
    '大蜜丸，每丸重9g。',
    '本品为棕褐色的大蜜丸；气微香，味甜、微辛。',
    '党参、土白术、甘草（蜜炙）、炮姜。',
    '温中散寒，健胃。用于脾胃虚寒，呕吐泄泻，胸满腹痛，消化不良。',
    '口服。一次1丸，一日2次；小儿酌减。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌食生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．感冒发热者不宜服用；湿热中阻所致胃痛、泄泻者不宜使用。' || CHAR(13) || CHAR(10) || '3．高血压、心脏病、糖尿病等慢性病患者及孕妇应在医师指导下服用。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z029106', 126);

-- 127 小建中合剂
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (127, '小建中合剂', 'xjzhj');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (127,
    'OTC中成药',
    '每瓶装100ml；每瓶装120ml。',
    '本品为棕黄色的液体；气微香，味甜、微辛。',
    '桂枝、白芍、甘草（蜜炙）、生姜、大枣。',
    '温中补虚，缓急止痛。用于脾胃虚寒，脘腹疼痛，喜温喜按，嘈杂吞酸，食少；胃及十二指肠溃疡见上述证候者。',
    '口服。一次20～30ml，一日3次。用时摇匀。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌食生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．阴虚内热胃痛者不宜使用。' || CHAR(13) || CHAR(10) || '3．糖尿病患者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '4．胃痛严重或出现黑便、呕血者应及时就医。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z029106', 127);

-- 128 温胃舒胶囊
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (128, '温胃舒胶囊', 'wwsjn');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (128,
    '中成药说明书',
    '每粒装0.4g。',
    '本品为硬胶囊，内容物为棕黄色至棕褐色的颗粒和粉末；气香，味微苦、酸。',
    '党参、附子（制）、黄芪（蜜炙）、肉桂、山药、肉苁蓉（制）、白术（清炒）、山楂（炒）、乌梅、砂仁、陈皮、补骨脂。',
    '温中养胃，行气止痛。用于中焦虚寒所致的胃痛，症见胃脘冷痛、腹胀嗳气、纳差食少、畏寒无力；慢性萎缩性胃炎、浅表性胃炎见上述证候者。',
    '口服。一次3粒，一日2次。',
    '尚不明确。',
    '胃大出血时禁用。',
    '1．胃脘灼热、胃火炽盛或阴虚胃痛者不宜使用。' || CHAR(13) || CHAR(10) || '2．本品含附子、肉桂，孕妇慎用。' || CHAR(13) || CHAR(10) || '3．忌食生冷、油腻及不易消化食物。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z029106', 128);

-- 129 良附丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (129, '良附丸', 'lfw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (129,
    'OTC中成药',
    '水丸，每袋装3g；每袋装6g。',
    '本品为棕黄色的水丸；气香，味辛。',
    '高良姜、香附（醋制）。',
    '温胃理气。用于寒凝气滞，脘痛吐酸，胸腹胀满。',
    '口服。一次3～6g，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌食生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．胃部灼痛、口苦便秘之胃热者不宜使用。' || CHAR(13) || CHAR(10) || '3．孕妇慎用。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z029106', 129);

-- 130 小青龙颗粒
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (130, '小青龙颗粒', 'xqlkl');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (130,
    '中成药说明书',
    '每袋装6g（无蔗糖）；每袋装13g。',
    '本品为浅棕色至棕色的颗粒；味甜、微辛，或味微辛、苦（无蔗糖）。',
    '麻黄、桂枝、白芍、干姜、细辛、甘草（蜜炙）、法半夏、五味子。',
    '解表化饮，止咳平喘。用于风寒水饮，恶寒发热，无汗，喘咳痰稀。',
    '开水冲服。一次6g（无蔗糖）或13g，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．本品含麻黄，高血压、心脏病患者慎用；运动员慎用。' || CHAR(13) || CHAR(10) || '3．内热咳喘及虚喘者不宜使用。' || CHAR(13) || CHAR(10) || '4．孕妇、哺乳期妇女、儿童及年老体弱者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '5．本品含细辛，不宜过量或长期服用。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910701', 130);

-- 131 杏苏止咳颗粒
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (131, '杏苏止咳颗粒', 'xszkkl');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (131,
    'OTC中成药',
    '每袋装12g。',
    '本品为浅棕色至棕色的颗粒；味甜、微苦。',
    '苦杏仁、陈皮、紫苏叶、前胡、桔梗、甘草。',
    '宣肺散寒，止咳祛痰。用于风寒感冒咳嗽，气逆。',
    '开水冲服。一次12g，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．风热或痰热咳嗽、阴虚干咳者不适用。' || CHAR(13) || CHAR(10) || '3．糖尿病患者及有高血压、心脏病等慢性病严重者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910701', 131);

-- 132 橘红丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (132, '橘红丸', 'jhw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (132,
    'OTC中成药',
    '水蜜丸，每100丸重10g；大蜜丸，每丸重3g；大蜜丸，每丸重6g。',
    '本品为棕褐色的水蜜丸或大蜜丸；气微香，味甜、微苦。',
    '化橘红、陈皮、半夏（制）、茯苓、甘草、桔梗、苦杏仁、紫苏子（炒）、紫菀、款冬花、瓜蒌皮、浙贝母、地黄、麦冬、石膏。',
    '清肺，化痰，止咳。用于痰热咳嗽，痰多，色黄黏稠，胸闷口干。',
    '口服。水蜜丸一次7.2g，大蜜丸一次2丸（每丸重6g）或4丸（每丸重3g），一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．风寒咳嗽、阴虚干咳者不适用。' || CHAR(13) || CHAR(10) || '3．孕妇、糖尿病患者及有高血压、心脏病等慢性病严重者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910702', 132);

-- 133 复方鲜竹沥液
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (133, '复方鲜竹沥液', 'ffxzly');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (133,
    'OTC中成药',
    '每瓶装10ml；每瓶装20ml；每瓶装30ml；每瓶装100ml。',
    '本品为棕红色的液体；气香，味甜、微苦。',
    '鲜竹沥、鱼腥草、生半夏、生姜、枇杷叶、桔梗、薄荷素油。',
    '清热化痰，止咳。用于痰热咳嗽，痰黄黏稠。',
    '口服。一次20ml，一日2～3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．风寒咳嗽者不适用。' || CHAR(13) || CHAR(10) || '3．脾胃虚寒、大便溏者慎用。' || CHAR(13) || CHAR(10) || '4．孕妇、糖尿病患者及儿童应在医师指导下服用。' || CHAR(13) || CHAR(10) || '5．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910702', 133);

-- 134 清气化痰丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (134, '清气化痰丸', 'qqhtw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (134,
    'OTC中成药',
    '水丸，每袋装6g；每袋装9g。',
    '本品为灰黄色的水丸；气微，味苦。',
    '黄芩（酒炙）、瓜蒌仁霜、半夏（制）、胆南星、陈皮、苦杏仁、枳实、茯苓。',
    '清肺化痰。用于痰热阻肺所致的咳嗽痰多、痰黄稠黏、胸腹满闷。',
    '口服。一次6～9g，一日2次；小儿酌减。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．风寒咳嗽、痰湿阻肺者不适用。' || CHAR(13) || CHAR(10) || '3．孕妇慎用；脾胃虚寒者慎用。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910702', 134);

-- 135 强力枇杷露
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (135, '强力枇杷露', 'qlppl');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (135,
    '中成药说明书',
    '每瓶装100ml；每瓶装120ml；每瓶装150ml。',
    '本品为棕色的黏稠液体；气香，味甜、微苦。',
    '枇杷叶、罂粟壳、百部、白前、桑白皮、桔梗、薄荷脑。',
    '养阴敛肺，镇咳祛痰。用于久咳劳嗽、支气管炎等。',
    '口服。一次15ml，一日3次；或遵医嘱。',
    '尚不明确。',
    '1．儿童、孕妇及哺乳期妇女禁用。' || CHAR(13) || CHAR(10) || '2．糖尿病患者禁服。' || CHAR(13) || CHAR(10) || '3．对本品过敏者禁用。',
    '1．本品含罂粟壳，不宜过量或长期服用，以免成瘾。' || CHAR(13) || CHAR(10) || '2．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '3．外感咳嗽初起、痰多者不宜使用。' || CHAR(13) || CHAR(10) || '4．服药期间不宜驾驶或操作机械。',
    '本品含罂粟壳，过量服用可致嗜睡、呼吸抑制等阿片类中毒表现；一旦发生应立即停药并就医。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910703', 135);

-- 136 二母宁嗽丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (136, '二母宁嗽丸', 'emnsw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (136,
    'OTC中成药',
    '大蜜丸，每丸重9g；水蜜丸，每100丸重10g。',
    '本品为棕褐色的大蜜丸或水蜜丸；味甜、微苦。',
    '川贝母、知母、石膏、栀子（炒）、黄芩、桑白皮（蜜炙）、茯苓、瓜蒌子（炒）、陈皮、枳实（麸炒）、五味子（蒸）、甘草（蜜炙）。',
    '清肺润燥，化痰止咳。用于燥热蕴肺所致的咳嗽、痰黄而黏不易咳出、胸闷气促、久咳不止、声哑喉痛。',
    '口服。大蜜丸一次1丸，水蜜丸一次6g，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．风寒咳嗽者不适用。' || CHAR(13) || CHAR(10) || '3．孕妇、糖尿病患者及有慢性病者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '4．服药7天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910703', 136);

-- 137 蛤蚧定喘丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (137, '蛤蚧定喘丸', 'gjdcw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (137,
    '中成药说明书',
    '水蜜丸；小蜜丸；大蜜丸，每丸重9g。',
    '本品为棕褐色至黑褐色的水蜜丸、小蜜丸或大蜜丸；味甜、微苦。',
    '蛤蚧、瓜蒌子、紫菀、麻黄、鳖甲（醋制）、黄芩、甘草、麦冬、黄连、百合、紫苏子（炒）、石膏、苦杏仁（炒）、煅石膏。',
    '滋阴清肺，止咳平喘。用于肺肾两虚、阴虚肺热所致的虚劳久咳、年老哮喘、气短烦热、胸满郁闷、自汗盗汗。',
    '口服。水蜜丸一次5～6g，小蜜丸一次9g，大蜜丸一次1丸，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．咳嗽新发、外感风寒者不宜使用。' || CHAR(13) || CHAR(10) || '3．本品含麻黄，高血压、心脏病患者慎用；运动员慎用。' || CHAR(13) || CHAR(10) || '4．孕妇慎用。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910704', 137);

-- 138 苏子降气丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (138, '苏子降气丸', 'szjqw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (138,
    'OTC中成药',
    '水丸，每13粒重1g。',
    '本品为棕褐色的水丸；气微香，味辛、微苦。',
    '紫苏子（炒）、厚朴、前胡、甘草、半夏（姜制）、陈皮、沉香、当归。',
    '降气化痰，温肾纳气。用于上盛下虚、气逆痰壅所致的咳嗽喘息、胸膈痞塞。',
    '口服。一次6g，一日1～2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．阴虚、舌红无苔者不宜使用；肺热痰喘者不适用。' || CHAR(13) || CHAR(10) || '3．孕妇及有高血压、心脏病等慢性病严重者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '4．喘息加重、伴发热者应及时就医。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910704', 138);

-- 139 固本咳喘片
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (139, '固本咳喘片', 'gbkcp');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (139,
    '中成药说明书',
    '每片重0.4g。',
    '本品为棕色至棕褐色的片或薄膜衣片；味微苦。',
    '党参、白术（麸炒）、茯苓、麦冬、补骨脂（盐炒）、甘草（蜜炙）、五味子（醋制）。',
    '益气固表，健脾补肾。用于脾虚痰盛、肾气不固所致的咳嗽、痰多、喘息气促、动则喘剧；慢性支气管炎、肺气肿、支气管哮喘见上述证候者。',
    '口服。一次3片，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．外感咳嗽及痰热咳喘者不宜使用。' || CHAR(13) || CHAR(10) || '2．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '3．哮喘急性发作时应配合其他治疗。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910704', 139);

-- 140 紫雪散
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (140, '紫雪散', 'zxs');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (140,
    '中成药说明书',
    '每瓶装1.5g。',
    '本品为棕红色至灰棕色的粉末；气芳香，味咸、微苦。',
    '石膏、北寒水石、滑石、磁石、玄参、木香、沉香、升麻、甘草、丁香、芒硝（制）、硝石（精制）、水牛角浓缩粉、羚羊角、人工麝香、朱砂。',
    '清热开窍，止痉安神。用于热入心包、热动肝风证，症见高热烦躁、神昏谵语、惊风抽搐、斑疹吐衄、尿赤便秘。',
    '口服。一次1.5～3g，一日2次；周岁小儿一次0.3g，5岁以内小儿每增1岁递增0.3g，一日1次；5岁以上小儿酌情服用。',
    '尚不明确。',
    '孕妇禁用。',
    '1．本品含朱砂，不宜过量或长期服用；肝肾功能不全者慎用。' || CHAR(13) || CHAR(10) || '2．虚风内动者不宜使用。' || CHAR(13) || CHAR(10) || '3．服药期间忌辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '4．高热神昏、惊厥为急重症，应结合其他抢救措施。',
    '本品含朱砂，过量或长期服用可致汞蓄积中毒；含芒硝、硝石，过量可致腹泻。一旦出现不适应立即停药并就医。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910801', 140);

-- 141 清开灵注射液
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (141, '清开灵注射液', 'qklzsy');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (141,
    '中成药说明书',
    '每支装2ml；每支装5ml；每支装10ml。',
    '本品为棕黄色或棕红色的澄明液体。',
    '胆酸、珍珠母、猪去氧胆酸、栀子、水牛角、板蓝根、黄芩苷、金银花。',
    '清热解毒，化痰通络，醒神开窍。用于热病，神昏，中风偏瘫，神志不清；急性肝炎、上呼吸道感染、肺炎、脑血栓形成、脑出血见上述证候者。',
    '肌内注射，一日2～4ml。重症患者静脉滴注，一日20～40ml，以10%葡萄糖注射液200ml或氯化钠注射液100ml稀释后使用。',
    '可见过敏反应，如皮疹、瘙痒、寒战、发热、呼吸困难、心悸、血压下降，严重者可出现过敏性休克；亦可见恶心、呕吐、头晕、静脉炎等。',
    '1．对本品或含有上述成份的制剂过敏或有严重不良反应病史者禁用。' || CHAR(13) || CHAR(10) || '2．新生儿、婴幼儿禁用。',
    '1．本品不良反应包括过敏性休克，应在有抢救条件的医疗机构使用，用药后出现过敏反应或其他严重不良反应须立即停药并及时救治。' || CHAR(13) || CHAR(10) || '2．严格按照规定的用法用量及稀释要求使用，不超剂量，滴速不宜过快。' || CHAR(13) || CHAR(10) || '3．本品应单独使用，禁忌与其他药品混合配伍使用；谨慎联合用药，如确需联合使用，应与本品间隔并冲洗输液管。' || CHAR(13) || CHAR(10) || '4．药液出现浑浊、沉淀、变色或瓶身破裂者不得使用；稀释后出现浑浊亦不得使用。' || CHAR(13) || CHAR(10) || '5．孕妇不宜使用；老年人、有表证恶寒发热者、过敏体质者及初次使用者应慎用并加强监护。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910801', 141);

-- 142 醒脑静注射液
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (142, '醒脑静注射液', 'xnjzsy');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (142,
    '中成药说明书',
    '每支装2ml；每支装5ml；每支装10ml。',
    '本品为无色至淡黄色的澄明液体；气芳香。',
    '人工麝香、郁金、冰片、栀子。',
    '清热解毒，凉血活血，开窍醒脑。用于气血逆乱、脑脉瘀阻所致中风昏迷、偏瘫口喎；外伤头痛，神志昏迷；酒毒攻心，头痛呕恶，昏迷抽搐；脑栓塞、脑出血急性期、颅脑外伤、急性酒精中毒见上述证候者。',
    '肌内注射，一次2～4ml，一日1～2次。静脉滴注，一次10～20ml，用5%～10%葡萄糖注射液或氯化钠注射液250～500ml稀释后滴注；或遵医嘱。',
    '可见过敏反应，如皮疹、瘙痒、胸闷、呼吸困难，严重者可出现过敏性休克；亦可见头晕、恶心、呕吐、心悸、静脉炎等。',
    '1．对本品或含有上述成份的制剂过敏或有严重不良反应病史者禁用。' || CHAR(13) || CHAR(10) || '2．孕妇禁用。',
    '1．本品不良反应包括过敏性休克，应在有抢救条件的医疗机构使用，用药后出现过敏反应或其他严重不良反应须立即停药并及时救治。' || CHAR(13) || CHAR(10) || '2．严格按照规定的用法用量及稀释要求使用，不超剂量，滴速不宜过快。' || CHAR(13) || CHAR(10) || '3．本品应单独使用，禁忌与其他药品混合配伍使用。' || CHAR(13) || CHAR(10) || '4．药液出现浑浊、沉淀、变色或瓶身破裂者不得使用。' || CHAR(13) || CHAR(10) || '5．儿童、老年人、过敏体质者及初次使用者应慎用并加强监护。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910801', 142);

-- 143 麻仁润肠丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (143, '麻仁润肠丸', 'mrrcw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (143,
    'OTC中成药',
    '大蜜丸，每丸重6g。',
    '本品为黄褐色的大蜜丸；气微香，味苦、微甘。',
    '火麻仁、苦杏仁（炒）、大黄、木香、陈皮、白芍。',
    '润肠通便。用于肠胃积热，胸腹胀满，大便秘结。',
    '口服。一次1～2丸，一日2次。',
    '尚不明确。',
    '孕妇禁用。',
    '1．忌食生冷、油腻、辛辣食物。' || CHAR(13) || CHAR(10) || '2．年老体弱者、哺乳期妇女慎用；月经期慎用。' || CHAR(13) || CHAR(10) || '3．严重器质性病变引起的排便困难（如结肠癌、严重的肠道憩室、肠梗阻及炎症性肠病等）者不宜使用。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z029102', 143);

-- 144 礞石滚痰丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (144, '礞石滚痰丸', 'msgtw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (144,
    '中成药说明书',
    '水丸，每袋装6g。',
    '本品为棕褐色的水丸；气微，味苦。',
    '金礞石（煅）、沉香、黄芩、熟大黄。',
    '逐痰降火。用于痰火扰心所致的癫狂惊悸，或喘咳痰稠、大便秘结。',
    '口服。一次6～12g，一日1次。',
    '尚不明确。',
    '孕妇禁用。',
    '1．非痰热实证、体虚及小儿虚寒成惊者不宜使用。' || CHAR(13) || CHAR(10) || '2．本品药性峻猛，中病即止，不宜久服。' || CHAR(13) || CHAR(10) || '3．癫狂重症者应在医师指导下配合其他治疗。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910702', 144);

-- 145 加味逍遥丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (145, '加味逍遥丸', 'jwxyw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (145,
    'OTC中成药',
    '水丸，每100丸重6g。',
    '本品为黄棕色的水丸；味甜。',
    '柴胡、当归、白芍、白术（麸炒）、茯苓、甘草、牡丹皮、栀子（姜炙）、薄荷。',
    '舒肝清热，健脾养血。用于肝郁血虚，肝脾不和，两胁胀痛，头晕目眩，倦怠食少，月经不调，脐腹胀痛。',
    '口服。一次6g，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌生冷及油腻难消化的食物。' || CHAR(13) || CHAR(10) || '2．服药期间要保持情绪乐观，切忌生气恼怒。' || CHAR(13) || CHAR(10) || '3．孕妇慎用。' || CHAR(13) || CHAR(10) || '4．月经过多或经期延长者，应在医师指导下服用。' || CHAR(13) || CHAR(10) || '5．服药1周症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911301', 145), ('Z02920201', 145);

-- 146 柴胡舒肝丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (146, '柴胡舒肝丸', 'chsgw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (146,
    'OTC中成药',
    '大蜜丸，每丸重10g。',
    '本品为黑褐色的大蜜丸；气香，味甜而苦、辛。',
    '茯苓、枳壳（麸炒）、豆蔻、白芍（酒炒）、甘草、香附（醋制）、陈皮、桔梗、厚朴（姜制）、山楂（炒）、防风、六神曲（炒）、柴胡、黄芩、薄荷、紫苏梗、木香、槟榔（炒）、三棱（醋制）、大黄（酒炒）、青皮（炒）、当归、半夏（姜制）、乌药、莪术（醋制）。',
    '疏肝理气，消胀止痛。用于肝气不舒，胸胁痞闷，食滞不清，呕吐酸水。',
    '口服。一次1丸，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌生冷及油腻难消化的食物。' || CHAR(13) || CHAR(10) || '2．服药期间要保持情绪乐观，切忌生气恼怒。' || CHAR(13) || CHAR(10) || '3．本品含三棱、莪术、大黄，孕妇慎用。' || CHAR(13) || CHAR(10) || '4．有高血压、心脏病、肝病、糖尿病、肾病等慢性病严重者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '5．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911302', 146);

-- 147 气滞胃痛颗粒
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (147, '气滞胃痛颗粒', 'qzwtkl');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (147,
    'OTC中成药',
    '每袋装5g。',
    '本品为淡棕色至棕黄色的颗粒；味甜、微苦、辛。',
    '柴胡、延胡索（醋制）、枳壳、香附（醋制）、白芍、甘草（蜜炙）。',
    '舒肝理气，和胃止痛。用于肝郁气滞，胸痞胀满，胃脘疼痛。',
    '开水冲服。一次5g，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌生冷及油腻难消化的食物。' || CHAR(13) || CHAR(10) || '2．服药期间要保持情绪乐观，切忌生气恼怒。' || CHAR(13) || CHAR(10) || '3．孕妇慎用。' || CHAR(13) || CHAR(10) || '4．肝胃郁火、胃阴不足所致胃痛者不宜使用。' || CHAR(13) || CHAR(10) || '5．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911302', 147);

-- 148 元胡止痛片
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (148, '元胡止痛片', 'yhztp');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (148,
    'OTC中成药',
    '糖衣片，片心重0.25g；薄膜衣片，每片重0.26g。',
    '本品为糖衣片或薄膜衣片，除去包衣后显棕褐色；气香，味苦。',
    '延胡索（醋制）、白芷。',
    '理气，活血，止痛。用于气滞血瘀的胃痛，胁痛，头痛及痛经。',
    '口服。一次4～6片，一日3次；或遵医嘱。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌生冷及油腻难消化的食物。' || CHAR(13) || CHAR(10) || '2．孕妇慎用。' || CHAR(13) || CHAR(10) || '3．胃痛、胁痛伴发热、黄疸或剧烈腹痛者，应及时就医。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911302', 148);

-- 149 左金丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (149, '左金丸', 'zjw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (149,
    'OTC中成药',
    '水丸，按重量计量服用（一次3～6g）；分装规格如每袋装3g、每袋装6g，以产品标签为准。',
    '本品为黄褐色的水丸；气特异，味苦、辛。',
    '黄连、吴茱萸。',
    '泻火，疏肝，和胃，止痛。用于肝火犯胃，脘胁疼痛，口苦嘈杂，呕吐酸水，不喜热饮。',
    '口服。一次3～6g，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌食辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '2．脾胃虚寒者不宜使用。' || CHAR(13) || CHAR(10) || '3．孕妇慎用。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911302', 149);

-- 150 香砂六君丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (150, '香砂六君丸', 'xsljw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (150,
    'OTC中成药',
    '水丸，每袋装6g；每袋装9g。',
    '本品为黄棕色的水丸；气微香，味微甜、辛。',
    '木香、砂仁、党参、白术（炒）、茯苓、甘草（蜜炙）、陈皮、半夏（制）。',
    '益气健脾，和胃。用于脾虚气滞，消化不良，嗳气食少，脘腹胀满，大便溏泄。',
    '口服。一次6～9g，一日2～3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．阴虚内热者不宜使用。' || CHAR(13) || CHAR(10) || '3．孕妇、高血压、心脏病等慢性病患者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910901', 150);
