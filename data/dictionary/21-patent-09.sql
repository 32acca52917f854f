-- Chinese patent medicines, batch 9: 278–290.

-- 278 连翘败毒丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (278, '连翘败毒丸', 'lqbdw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (278,
    '中成药说明书',
    '水丸，每100粒重6g。',
    '本品为棕黄色至棕褐色的水丸；味苦。',
    '金银花、连翘、蒲公英、紫花地丁、大黄、栀子、黄芩、黄连、黄柏、苦参、白鲜皮、木通、防风、白芷、蝉蜕、荆芥穗、羌活、麻黄、薄荷、柴胡、天花粉、玄参、浙贝母、桔梗、赤芍、当归、甘草。',
    '清热解毒，消肿止痛。用于热毒蕴结肌肤所致的疮疡，症见局部红肿热痛、未溃破者。',
    '口服。一次6g，一日2次。',
    '尚不明确。',
    '孕妇禁用。',
    '1．疮疡阴证者慎用；脾胃虚寒者慎用。' || CHAR(13) || CHAR(10) || '2．本品苦寒，含大黄、麻黄，不宜过量或长期服用；高血压、心脏病患者及运动员慎用。' || CHAR(13) || CHAR(10) || '3．忌烟、酒及辛辣、油腻、鱼腥食物。' || CHAR(13) || CHAR(10) || '4．疮疡已成脓、溃破，或伴高热者，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920101', 278);

-- 279 复方黄黛片
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (279, '复方黄黛片', 'ffhdp');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (279,
    '中成药说明书',
    '每片重0.27g。',
    '本品为薄膜衣片，除去包衣后显灰黑色至黑褐色；气微，味微咸。',
    '青黛、雄黄（水飞）、太子参、丹参。',
    '清热解毒，益气生血。用于初治的急性早幼粒细胞白血病，具有热毒证候者。',
    '口服。初始一次5片，一日3次，逐渐加量至一日30片，分3次服用；或遵医嘱。',
    '可见恶心、呕吐、腹痛、腹泻、胃部不适等消化道反应，以及皮疹、头痛、口干、眼干、皮肤色素沉着和肝功能异常（转氨酶升高）等。',
    '1．对本品过敏者禁用。' || CHAR(13) || CHAR(10) || '2．孕妇禁用。',
    '1．本品含雄黄（含砷），不宜过量或长期服用，须在血液病专科医师指导下使用，不得自行增减剂量或停药。' || CHAR(13) || CHAR(10) || '2．用药期间应定期检查血常规、肝肾功能及心电图。' || CHAR(13) || CHAR(10) || '3．哺乳期妇女及肝肾功能不全者慎用。' || CHAR(13) || CHAR(10) || '4．出现明显消化道反应、肝功能异常或皮肤损害时，应及时就医调整用药。',
    '雄黄过量可致砷中毒，表现为恶心、呕吐、腹痛、腹泻、皮肤损害及肝肾损害等，应立即停药并就医。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910402', 279);

-- 280 清热解毒颗粒
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (280, '清热解毒颗粒', 'qrjdkl');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (280,
    'OTC中成药',
    '每袋装18g。',
    '本品为棕黄色至棕褐色的颗粒；味甜、微苦。',
    '石膏、金银花、玄参、地黄、连翘、栀子、甜地丁、黄芩、龙胆、板蓝根、知母、麦冬。',
    '清热解毒。用于热毒壅盛所致的发热面赤、烦躁口渴、咽喉肿痛；流感、上呼吸道感染见上述证候者。',
    '开水冲服。一次18g，一日3次；儿童酌减或遵医嘱。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．不宜在服药期间同时服用滋补性中药。' || CHAR(13) || CHAR(10) || '3．风寒感冒者不适用；脾胃虚寒、大便溏者慎用。' || CHAR(13) || CHAR(10) || '4．糖尿病患者、孕妇及儿童应在医师指导下服用。' || CHAR(13) || CHAR(10) || '5．服药3天症状无缓解，或体温超过38.5℃者，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910402', 280);

-- 281 尿毒清颗粒
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (281, '尿毒清颗粒', 'ndqkl');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (281,
    '中成药说明书',
    '每袋装5g。',
    '本品为浅棕黄色至棕褐色的颗粒；味甜、微苦。',
    '大黄、黄芪、桑白皮、苦参、党参、白术、茯苓、制何首乌、白芍、丹参、车前草、川芎、柴胡、菊花、姜半夏、甘草。',
    '通腑降浊，健脾利湿，活血化瘀。用于慢性肾功能衰竭氮质血症期和尿毒症早期，中医辨证属脾虚湿浊证和脾虚血瘀证者。可降低肌酐、尿素氮，稳定肾功能，延缓透析时间；对改善肾性贫血、提高血钙、降低血磷也有一定作用。',
    '温开水冲服。一日4次，6时、12时、18时各服1袋，22时服2袋，每日最大服用量8袋；也可另定服药时间，但两次服药间隔勿超过8小时。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．服药后大便呈半糊状为正常现象；如呈水样或每日大便超过2次，应酌情减量，避免营养吸收不良和脱水。' || CHAR(13) || CHAR(10) || '2．服药期间应严格控制蛋白质摄入量，宜进优质低蛋白饮食，忌食豆类食品。' || CHAR(13) || CHAR(10) || '3．24小时尿量少于1500ml的患者，服药期间应监测血钾。' || CHAR(13) || CHAR(10) || '4．本品含制何首乌，用药期间应注意肝功能；孕妇慎用。' || CHAR(13) || CHAR(10) || '5．忌与氧化淀粉等化学吸附剂合用。' || CHAR(13) || CHAR(10) || '6．应定期检查肾功能及电解质；慢性肾功能衰竭尿毒症晚期非本品所宜。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911603', 281);

-- 282 儿童清肺丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (282, '儿童清肺丸', 'etqfw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (282,
    '中成药说明书',
    '大蜜丸，每丸重3g。',
    '本品为棕黑色的大蜜丸；味苦、辛。',
    '麻黄、苦杏仁（去皮炒）、石膏、甘草、桑白皮（蜜炙）、瓜蒌皮、黄芩、板蓝根、橘红、法半夏、紫苏子（炒）、葶苈子、浙贝母、紫苏叶、细辛、薄荷、枇杷叶（蜜炙）、白前、前胡、石菖蒲、天花粉、青礞石（煅）。',
    '清肺，解表，化痰，止嗽。用于小儿风寒外束、肺经痰热所致的面赤身热、咳嗽气促、痰多黏稠、咽痛声哑。',
    '口服。一次1丸，一日2次；3岁以下一次半丸。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．本品含麻黄、细辛，不宜过量或长期服用；心脏病患儿慎用。' || CHAR(13) || CHAR(10) || '2．阴虚燥咳、体弱久嗽者慎用。' || CHAR(13) || CHAR(10) || '3．忌辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '4．高热、喘促明显，或服药3天症状无缓解者，应及时就医。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920304', 282);

-- 283 小儿柴桂退热颗粒
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (283, '小儿柴桂退热颗粒', 'xecgtrkl');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (283,
    '中成药说明书',
    '每袋装4g。',
    '本品为棕黄色至棕褐色的颗粒；味甜、微苦。',
    '柴胡、桂枝、葛根、浮萍、黄芩、白芍、蝉蜕。',
    '发汗解表，清里退热。用于小儿外感发热，症见发热、头身痛、流涕、口渴、咽红、溲黄、便干。',
    '开水冲服。1岁以内一次半袋，1～3岁一次1袋，4～6岁一次1.5袋，7～14岁一次2袋；一日4次，3天为一疗程。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌食生冷、油腻及辛辣食物。' || CHAR(13) || CHAR(10) || '2．不宜在服药期间同时服用滋补性中药。' || CHAR(13) || CHAR(10) || '3．脾虚易腹泻者慎用。' || CHAR(13) || CHAR(10) || '4．婴儿应在医师指导下服用；糖尿病患儿应在医师指导下服用。' || CHAR(13) || CHAR(10) || '5．体温超过38.5℃、高热不退或服药3天症状无缓解者，应及时就医。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920301', 283);

-- 284 定坤丹
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (284, '定坤丹', 'dkd');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (284,
    '中成药说明书',
    '大蜜丸，每丸重10.8g；水蜜丸，每瓶装7g。',
    '本品为棕褐色至黑褐色的大蜜丸或水蜜丸；气微香，味甘、微苦。',
    '红参、鹿茸、西红花、三七、白芍、熟地黄、当归、白术、枸杞子、黄芩、香附、茺蔚子、川芎、鹿角霜、阿胶、延胡索、鸡血藤膏、红花、益母草、五灵脂、茯苓、柴胡、乌药、砂仁、杜仲、干姜、细辛、川牛膝、肉桂、炙甘草。',
    '滋补气血，调经舒郁。用于气血两虚、气滞血瘀所致的月经不调、行经腹痛、崩漏下血、赤白带下、血晕血脱、产后诸虚、骨蒸潮热。',
    '口服。大蜜丸一次半丸至1丸，水蜜丸一次3.5～7g，一日2次。',
    '尚不明确。',
    '孕妇禁用。',
    '1．伤风感冒时停服。' || CHAR(13) || CHAR(10) || '2．忌生冷、辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '3．阴虚火旺、实热证者不宜服用。' || CHAR(13) || CHAR(10) || '4．本品含细辛，不宜过量或长期服用。' || CHAR(13) || CHAR(10) || '5．月经量多、崩漏不止或出血量大者，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920201', 284), ('Z02920203', 284);

-- 285 障眼明片
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (285, '障眼明片', 'zymp');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (285,
    '中成药说明书',
    '糖衣片，片心重0.21g。',
    '本品为糖衣片，除去糖衣后显棕褐色；味甘、微酸。',
    '肉苁蓉、山茱萸、枸杞子、菟丝子、熟地黄、黄精、蕤仁（去内果皮）、党参、黄芪、甘草、升麻、葛根、川芎、白芍、蔓荆子、石菖蒲、菊花、密蒙花、决明子、青葙子、车前子、关黄柏。',
    '补益肝肾，退翳明目。用于肝肾不足所致的干涩不舒、单眼复视、腰膝酸软，或轻度视力下降；早、中期老年性白内障见上述证候者。',
    '口服。一次4片，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '2．脾胃虚寒、消化不良者及老年人用量酌减。' || CHAR(13) || CHAR(10) || '3．如遇外感发热等应停用本品。' || CHAR(13) || CHAR(10) || '4．视力急剧下降或伴眼痛、头痛者，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920402', 285);

-- 286 狗皮膏
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (286, '狗皮膏', 'gpg');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (286,
    'OTC中成药',
    '每张净重12g；每张净重15g；每张净重24g；每张净重30g。',
    '本品为摊于兽皮或布上的黑膏药。',
    '生川乌、生草乌、羌活、独活、青风藤、香加皮、防风、铁丝威灵仙、苍术、蛇床子、麻黄、高良姜、小茴香、官桂、当归、赤芍、木瓜、苏木、大黄、油松节、续断、川芎、白芷、乳香、没药、冰片、樟脑、丁香、肉桂。',
    '祛风散寒，活血止痛。用于风寒湿邪、气血瘀滞所致的痹病，症见四肢麻木、腰腿疼痛、筋脉拘挛，或跌打损伤、闪腰岔气、局部肿痛；或寒湿瘀滞所致的脘腹冷痛、行经腹痛、寒湿带下、积聚痞块。',
    '外用。用生姜擦净患处皮肤，将膏药加温软化，贴于患处或穴位。',
    '尚不明确。',
    '1．孕妇忌贴腰部和腹部。' || CHAR(13) || CHAR(10) || '2．皮肤破溃或感染处禁用。',
    '1．本品含生川乌、生草乌等有毒药材，不宜长期或大面积使用；不可内服。' || CHAR(13) || CHAR(10) || '2．忌生冷、油腻食物。' || CHAR(13) || CHAR(10) || '3．皮肤过敏者慎用；用药后皮肤出现瘙痒、红肿、皮疹等，应停止使用。' || CHAR(13) || CHAR(10) || '4．经期及哺乳期妇女慎用；儿童、年老体弱者应在医师指导下使用。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920603', 286);

-- 287 追风透骨丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (287, '追风透骨丸', 'zftgw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (287,
    '中成药说明书',
    '水丸，每10丸重1g。',
    '本品为棕褐色至黑褐色的水丸；气微香，味苦、辛。',
    '制川乌、白芷、制草乌、香附（制）、甘草、白术（炒）、没药（制）、麻黄、川芎、乳香（制）、秦艽、地龙、当归、茯苓、赤小豆、羌活、天麻、赤芍、细辛、防风、天南星（制）、桂枝、甘松。',
    '祛风除湿，通经活络，散寒止痛。用于风寒湿痹，肢节疼痛，肢体麻木。',
    '口服。一次6g，一日2次。',
    '尚不明确。',
    '孕妇禁用。',
    '1．本品含制川乌、制草乌、细辛及制天南星，不宜过量或长期服用。' || CHAR(13) || CHAR(10) || '2．本品含麻黄，高血压、心脏病患者及运动员慎用。' || CHAR(13) || CHAR(10) || '3．风湿热痹，症见关节红肿热痛者不宜服用。' || CHAR(13) || CHAR(10) || '4．忌生冷、油腻食物；服药后出现唇舌发麻、头晕、心悸、恶心等，应立即停药并就医。',
    '川乌、草乌过量可致乌头碱中毒，表现为口舌及四肢麻木、恶心呕吐、心悸、心律失常、血压下降，严重者可危及生命，应立即停药并就医。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911601', 287);

-- 288 丹参注射液
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (288, '丹参注射液', 'dszsy');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (288,
    '中成药说明书',
    '每支装2ml；每支装10ml。',
    '本品为棕色至棕红色的澄明液体。',
    '丹参。',
    '活血化瘀，通脉养心。用于冠心病胸闷，心绞痛。',
    '肌内注射，一次2～4ml，一日1～2次。静脉注射，一次4ml，用50%葡萄糖注射液20ml稀释后使用，一日1～2次。静脉滴注，一次10～20ml，用5%葡萄糖注射液100～500ml稀释后使用，一日1次；或遵医嘱。',
    '可见过敏反应，如皮疹、瘙痒、寒战、发热、胸闷、心悸、呼吸困难，严重者可出现过敏性休克；亦可见头晕、头痛、恶心、呕吐、静脉炎及注射部位疼痛等。',
    '1．对本品或含有丹参的制剂过敏或有严重不良反应病史者禁用。' || CHAR(13) || CHAR(10) || '2．新生儿、婴幼儿、孕妇禁用。' || CHAR(13) || CHAR(10) || '3．有出血倾向者禁用。',
    '1．本品不良反应包括过敏性休克，应在有抢救条件的医疗机构使用，用药后出现过敏反应或其他严重不良反应须立即停药并及时救治。' || CHAR(13) || CHAR(10) || '2．严格按照规定的用法用量及稀释要求使用，不超剂量，滴速不宜过快。' || CHAR(13) || CHAR(10) || '3．本品应单独使用，禁忌与其他药品混合配伍使用。' || CHAR(13) || CHAR(10) || '4．药液出现浑浊、沉淀、变色或瓶身破裂者不得使用。' || CHAR(13) || CHAR(10) || '5．哺乳期妇女、老年人、过敏体质者、肝肾功能异常者及初次使用者应慎用，并加强监护。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911202', 288);

-- 289 注射用血栓通（冻干）
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (289, '注射用血栓通（冻干）', 'zsyxstdg');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (289,
    '中成药说明书',
    '每支装100mg；每支装150mg；每支装250mg。',
    '本品为类白色或淡黄色的无定形粉末或疏松固体状物；味微苦、微甘；有引湿性。',
    '三七总皂苷。',
    '活血祛瘀，通脉活络。用于瘀血阻络，中风偏瘫，胸痹心痛及视网膜中央静脉阻塞症。',
    '临用前用注射用水或氯化钠注射液适量使溶解。静脉注射：一次150mg，用氯化钠注射液30～40ml稀释，一日1～2次。静脉滴注：一次250～500mg，用5%或10%葡萄糖注射液或氯化钠注射液250～500ml稀释，一日1次。肌内注射：一次150mg，用注射用水稀释至40mg/ml，一日1～2次。理疗：一次100mg，加注射用水3ml，从负极导入。或遵医嘱。',
    '可见过敏反应，如皮疹、瘙痒、潮红、寒战、发热、胸闷、心悸、呼吸困难，严重者可出现过敏性休克；亦可见头晕、头痛、恶心、呕吐及注射部位疼痛、静脉炎等。',
    '1．对人参、三七过敏者禁用。' || CHAR(13) || CHAR(10) || '2．对本品过敏者禁用。' || CHAR(13) || CHAR(10) || '3．出血性疾病急性期禁用。' || CHAR(13) || CHAR(10) || '4．儿童禁用。',
    '1．本品不良反应包括过敏性休克，应在有抢救条件的医疗机构使用，用药后出现过敏反应或其他严重不良反应须立即停药并及时救治。' || CHAR(13) || CHAR(10) || '2．严格按照规定的用法用量及溶解、稀释要求使用，不超剂量，滴速不宜过快。' || CHAR(13) || CHAR(10) || '3．本品应单独使用，禁忌与其他药品混合配伍使用。' || CHAR(13) || CHAR(10) || '4．溶解后药液出现浑浊、沉淀、变色者不得使用。' || CHAR(13) || CHAR(10) || '5．孕妇慎用；有出血倾向者、老年人、过敏体质者及初次使用者应慎用，并加强监护。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911203', 289), ('Z02911202', 289);

-- 290 香砂平胃丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (290, '香砂平胃丸', 'xspww');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (290,
    'OTC中成药',
    '水丸，每袋装6g。',
    '本品为黄棕色的水丸；气香，味苦、微辛。',
    '苍术（炒）、陈皮、甘草、厚朴（姜炙）、木香、砂仁。',
    '理气化湿，和胃止痛。用于湿浊中阻、脾胃不和所致的胃脘疼痛、胀满，食欲不振，嗳气呕吐。',
    '口服。一次6g，一日1～2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．脾胃阴虚，症见口干、舌红少津、大便干者不宜服用。' || CHAR(13) || CHAR(10) || '3．孕妇慎用。' || CHAR(13) || CHAR(10) || '4．胃痛剧烈或服药3天症状无缓解者，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z029106', 290);
