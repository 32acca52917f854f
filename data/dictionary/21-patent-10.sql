-- Chinese patent medicines, batch 10: 291–302.

-- 291 注射用血塞通（冻干）
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (291, '注射用血塞通（冻干）', 'zsyxstdg');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (291,
    '中成药说明书',
    '每支装100mg；每支装200mg；每支装400mg。',
    '本品为白色至类白色的冻干块状物或粉末。',
    '三七总皂苷。',
    '活血祛瘀，通脉活络。用于中风偏瘫、瘀血阻络及脑血管疾病后遗症，胸痹心痛，视网膜中央静脉阻塞属瘀血阻滞证者。',
    '临用前加注射用水或氯化钠注射液适量使溶解。静脉滴注：一次200～400mg，以5%或10%葡萄糖注射液250～500ml稀释后缓缓滴注，一日1次。静脉注射：一次200mg，以25%或50%葡萄糖注射液40～60ml稀释后缓慢注射，一日1次。糖尿病患者可用0.9%氯化钠注射液代替葡萄糖注射液稀释。15天为一疗程，停药1～3天后可进行第二疗程；或遵医嘱。',
    '可见过敏反应，如皮疹、瘙痒、潮红、寒战、发热、胸闷、心悸、呼吸困难，严重者可出现过敏性休克；亦可见头晕、头痛、恶心、呕吐及注射部位疼痛、静脉炎等。',
    '1．对人参、三七过敏者禁用。' || CHAR(13) || CHAR(10) || '2．出血性脑血管病急性期禁用。' || CHAR(13) || CHAR(10) || '3．儿童禁用。',
    '1．本品不良反应包括过敏性休克，应在有抢救条件的医疗机构使用，用药后出现过敏反应或其他严重不良反应须立即停药并及时救治。' || CHAR(13) || CHAR(10) || '2．严格按照规定的用法用量及稀释要求使用，不超剂量，滴速不宜过快。' || CHAR(13) || CHAR(10) || '3．本品应单独使用，禁忌与其他药品混合配伍使用。' || CHAR(13) || CHAR(10) || '4．药液出现浑浊、沉淀、变色或瓶身破裂者不得使用。' || CHAR(13) || CHAR(10) || '5．孕妇慎用；有出血倾向者、老年人、过敏体质者及初次使用者应慎用，并加强监护。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911203', 291);

-- 292 痰热清注射液
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (292, '痰热清注射液', 'trqzsy');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (292,
    '中成药说明书',
    '每支装10ml。',
    '本品为棕黄色至棕红色的澄明液体。',
    '黄芩、熊胆粉、山羊角、金银花、连翘。辅料为丙二醇。',
    '清热，化痰，解毒。用于风温肺热病痰热阻肺证，症见发热、咳嗽、咳痰不爽、咽喉肿痛、口渴、舌红、苔黄；肺炎早期、急性支气管炎、慢性支气管炎急性发作以及上呼吸道感染属上述证候者。',
    '静脉滴注。成人一般一次20ml，重症患者一次可用40ml，加入5%葡萄糖注射液或0.9%氯化钠注射液250～500ml，注意控制滴速每分钟不超过60滴，一日1次。儿童按体重0.3～0.5ml/kg，最高剂量不超过20ml，加入5%葡萄糖注射液或0.9%氯化钠注射液100～200ml，控制滴速每分钟30～60滴，一日1次；或遵医嘱。',
    '可见过敏反应，如皮疹、瘙痒、寒战、发热、胸闷、心悸、呼吸困难，严重者可出现过敏性休克；亦可见头晕、恶心、呕吐、腹泻及注射部位疼痛、静脉炎等。',
    '1．对本品或含有黄芩、熊胆粉、山羊角、金银花、连翘的制剂及成份中所列辅料过敏或有严重不良反应病史者禁用。' || CHAR(13) || CHAR(10) || '2．孕妇、24个月以下婴幼儿禁用。' || CHAR(13) || CHAR(10) || '3．肝肾功能衰竭者禁用。' || CHAR(13) || CHAR(10) || '4．严重肺心病伴有心衰者禁用。' || CHAR(13) || CHAR(10) || '5．有表寒证者忌用。',
    '1．本品不良反应包括过敏性休克，应在有抢救条件的医疗机构使用，用药后出现过敏反应或其他严重不良反应须立即停药并及时救治。' || CHAR(13) || CHAR(10) || '2．严格按照规定的用法用量及稀释要求使用，不超剂量，滴速不宜过快。' || CHAR(13) || CHAR(10) || '3．本品应单独使用，禁忌与其他药品混合配伍使用。' || CHAR(13) || CHAR(10) || '4．药液出现浑浊、沉淀、变色或瓶身破裂者不得使用。' || CHAR(13) || CHAR(10) || '5．老年人、哺乳期妇女、肝肾功能异常者及初次使用者应慎用，并加强监护。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910702', 292);

-- 293 喜炎平注射液
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (293, '喜炎平注射液', 'xypzsy');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (293,
    '中成药说明书',
    '每支装2ml：50mg；每支装5ml：125mg。',
    '本品为淡黄色至黄色的澄明液体。',
    '穿心莲内酯总酯磺化物。',
    '清热解毒，止咳止痢。用于支气管炎、扁桃体炎、细菌性痢疾等。',
    '肌内注射：成人一次50～100mg，一日2～3次；小儿酌减或遵医嘱。静脉滴注：成人一日250～500mg，加入5%葡萄糖注射液或0.9%氯化钠注射液中滴注；儿童一日按体重5～10mg/kg（0.2～0.4ml/kg），最高剂量不超过250mg，以5%葡萄糖注射液或0.9%氯化钠注射液100～250ml稀释后静脉滴注，控制滴速每分钟30～40滴，一日1次；或遵医嘱。',
    '可见过敏反应，如皮疹、瘙痒、寒战、发热、胸闷、心悸、呼吸困难，严重者可出现过敏性休克；亦可见恶心、呕吐、腹泻、头晕及注射部位疼痛、静脉炎等。',
    '1．对本品或含有穿心莲内酯总酯磺化物的制剂及成份中所列辅料过敏或有严重不良反应病史者禁用。' || CHAR(13) || CHAR(10) || '2．孕妇禁用。',
    '1．本品不良反应包括过敏性休克，应在有抢救条件的医疗机构使用，用药后出现过敏反应或其他严重不良反应须立即停药并及时救治。' || CHAR(13) || CHAR(10) || '2．严格按照规定的用法用量及稀释要求使用，不超剂量，滴速不宜过快。' || CHAR(13) || CHAR(10) || '3．本品应单独使用，禁忌与其他药品混合配伍使用。' || CHAR(13) || CHAR(10) || '4．药液出现浑浊、沉淀、变色或瓶身破裂者不得使用。' || CHAR(13) || CHAR(10) || '5．哺乳期妇女、老年人、儿童、过敏体质者、肝肾功能异常者及初次使用者应慎用，并加强监护。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910402', 293);

-- 294 热毒宁注射液
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (294, '热毒宁注射液', 'rdnzsy');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (294,
    '中成药说明书',
    '每支装10ml。',
    '本品为淡黄棕色至红棕色的澄明液体。',
    '青蒿、金银花、栀子。辅料为聚山梨酯80。',
    '清热，疏风，解毒。用于外感风热所致感冒、咳嗽，症见高热、微恶风寒、头身痛、咳嗽、痰黄；上呼吸道感染、急性支气管炎见上述证候者。',
    '静脉滴注。成人一次20ml，以5%葡萄糖注射液或0.9%氯化钠注射液250ml稀释后使用，滴速为每分钟30～60滴，一日1次；上呼吸道感染患者疗程为3日，急性气管－支气管炎患者疗程为5日。儿童：3～5岁，最高剂量不超过10ml，以5%葡萄糖注射液或0.9%氯化钠注射液50～100ml稀释，滴速每分钟30～40滴；6～10岁，一次10ml，以100～200ml稀释；11～13岁，一次15ml，以200～250ml稀释；14～17岁，一次20ml，以250ml稀释；6岁以上滴速每分钟30～60滴，均一日1次；或遵医嘱。本品使用后需用5%葡萄糖注射液或0.9%氯化钠注射液冲洗输液管后，方可使用第二种药物。',
    '可见过敏反应，如皮疹、瘙痒、寒战、发热、胸闷、心悸、呼吸困难，严重者可出现过敏性休克；亦可见头晕、恶心、呕吐、腹痛、腹泻及注射部位疼痛、静脉炎等。',
    '1．对本品或含有青蒿、金银花、栀子的制剂及成份中所列辅料过敏或有严重不良反应病史者禁用。' || CHAR(13) || CHAR(10) || '2．孕妇、哺乳期妇女禁用。',
    '1．本品不良反应包括过敏性休克，应在有抢救条件的医疗机构使用，用药后出现过敏反应或其他严重不良反应须立即停药并及时救治。' || CHAR(13) || CHAR(10) || '2．严格按照规定的用法用量及稀释要求使用，不超剂量，滴速不宜过快。' || CHAR(13) || CHAR(10) || '3．本品应单独使用，禁忌与其他药品混合配伍使用。' || CHAR(13) || CHAR(10) || '4．药液出现浑浊、沉淀、变色或瓶身破裂者不得使用。' || CHAR(13) || CHAR(10) || '5．儿童应严格按年龄及体重控制剂量和滴速；老年人、过敏体质者、有家族过敏史者、肝肾功能异常者及初次使用者应慎用，并加强监护。' || CHAR(13) || CHAR(10) || '6．既往有溶血现象（血胆红素轻度增高或尿胆原阳性）者慎用。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910402', 294);

-- 295 芪苈强心胶囊
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (295, '芪苈强心胶囊', 'qlqxjn');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (295,
    '中成药说明书',
    '每粒装0.3g。',
    '本品为硬胶囊，内容物为棕黄色至棕褐色的颗粒和粉末；味苦。',
    '黄芪、人参、黑顺片、丹参、葶苈子、泽泻、玉竹、桂枝、红花、香加皮、陈皮。',
    '益气温阳，活血通络，利水消肿。用于冠心病、高血压病所致轻、中度充血性心力衰竭证属阳气虚乏、络瘀水停者，症见心慌气短、动则加剧、夜间不能平卧、下肢浮肿、倦怠乏力、小便短少、口唇青紫、畏寒肢冷、咳吐稀白痰等。',
    '口服。一次4粒，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．临床应用时，如果正在服用其他治疗心衰的药物，不宜突然停用。' || CHAR(13) || CHAR(10) || '2．本品含黑顺片（附子）及香加皮（有毒，含强心苷类成分），不宜过量或长期超量服用；与地高辛等强心苷类药物合用时应监测心率、心律。' || CHAR(13) || CHAR(10) || '3．孕妇慎用。' || CHAR(13) || CHAR(10) || '4．服药期间出现恶心、呕吐、心悸、心律失常等，应停药并就医。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911201', 295);

-- 296 津力达颗粒
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (296, '津力达颗粒', 'jldkl');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (296,
    '中成药说明书',
    '每袋装9g。',
    '本品为棕黄色至棕褐色的颗粒；味甜、微苦。',
    '人参、黄精、苍术（麸炒）、苦参、麦冬、地黄、制何首乌、山茱萸、茯苓、佩兰、黄连、知母、淫羊藿（炙）、丹参、粉葛、荔枝核、地骨皮。',
    '益气养阴，健脾运津。用于2型糖尿病气阴两虚证，症见口渴多饮、消谷易饥、尿多、形体渐瘦、倦怠乏力、自汗盗汗、五心烦热、便秘等。',
    '开水冲服。一次1袋，一日3次。8周为一疗程，或遵医嘱。对已经使用西药的患者，可合并使用本品，并根据血糖情况，酌情调整西药用量。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌食肥甘厚味、油腻食物。' || CHAR(13) || CHAR(10) || '2．孕妇慎用。' || CHAR(13) || CHAR(10) || '3．本品含制何首乌，用药期间应注意肝功能，肝功能异常者慎用。' || CHAR(13) || CHAR(10) || '4．定期复查血糖；与降糖西药合用时应注意防止低血糖。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910906', 296);

-- 297 金振口服液
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (297, '金振口服液', 'jzkfy');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (297,
    '中成药说明书',
    '每支装10ml。',
    '本品为棕黄色至棕红色的液体；味甜、微苦。',
    '羚羊角、平贝母、大黄、黄芩、牛黄、青礞石、石膏、甘草。',
    '清热解毒，祛痰止咳。用于小儿急性支气管炎符合痰热咳嗽者，表现为发热、咳嗽、咳吐黄痰、咳吐不爽、舌质红、苔黄腻等。',
    '口服。6个月～1岁一次5ml，一日3次；2～3岁一次10ml，一日2次；4～7岁一次10ml，一日3次；8～14岁一次15ml，一日3次。疗程5～7天，或遵医嘱。',
    '偶见用药后便溏，停药后即可复常。',
    '对本品过敏者禁用。',
    '1．风寒咳嗽或体虚久咳者忌服。' || CHAR(13) || CHAR(10) || '2．脾胃虚弱、大便稀溏者慎用。' || CHAR(13) || CHAR(10) || '3．忌辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '4．高热不退、喘促明显或服药3天症状无缓解者，应及时就医。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920304', 297);

-- 298 血必净注射液
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (298, '血必净注射液', 'xbjzsy');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (298,
    '中成药说明书',
    '每支装10ml。',
    '本品为棕黄色至棕红色的澄明液体。',
    '红花、赤芍、川芎、丹参、当归。',
    '化瘀解毒。用于温热类疾病，症见发热、喘促、心悸、烦躁等瘀毒互结证；适用于因感染诱发的全身炎症反应综合征；也可配合治疗多器官功能失常综合征的脏器功能受损期。',
    '静脉滴注。全身炎症反应综合征：50ml加0.9%氯化钠注射液100ml，在30～40分钟内滴毕，一日2次；病情重者一日3次。多器官功能失常综合征：100ml加0.9%氯化钠注射液100ml，在30～40分钟内滴毕，一日2次；病情重者一日3～4次。或遵医嘱。',
    '可见过敏反应，如皮疹、瘙痒、寒战、发热、胸闷、心悸、呼吸困难，严重者可出现过敏性休克；亦可见头晕、恶心、呕吐及注射部位疼痛、静脉炎等。',
    '1．孕妇禁用。' || CHAR(13) || CHAR(10) || '2．14岁（含）以下儿童禁用。' || CHAR(13) || CHAR(10) || '3．对本类药物过敏或有严重不良反应病史者禁用。',
    '1．本品不良反应包括过敏性休克，应在有抢救条件的医疗机构使用，用药后出现过敏反应或其他严重不良反应须立即停药并及时救治。' || CHAR(13) || CHAR(10) || '2．严格按照规定的用法用量及稀释要求使用，不超剂量，滴速不宜过快。' || CHAR(13) || CHAR(10) || '3．本品应单独使用，禁忌与其他药品混合配伍使用。' || CHAR(13) || CHAR(10) || '4．药液出现浑浊、沉淀、变色或瓶身破裂者不得使用。' || CHAR(13) || CHAR(10) || '5．有出血倾向者慎用；哺乳期妇女、老年人、过敏体质者及初次使用者应慎用，并加强监护。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911203', 298), ('Z02910402', 298);

-- 299 牛黄清感胶囊
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (299, '牛黄清感胶囊', 'nhqgjn');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (299,
    '中成药说明书',
    '每粒装0.3g。',
    '本品为硬胶囊，内容物为黄棕色至棕褐色的粉末；气微，味苦。',
    '黄芩、金银花、连翘、人工牛黄、珍珠母。',
    '疏风解表，清热解毒。用于外感风热、内郁化火所致的感冒发热，咳嗽，咽痛。',
    '口服。一次2～4粒，一日3次；儿童酌减或遵医嘱。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．风寒感冒者不适用；脾胃虚寒、大便溏者慎用。' || CHAR(13) || CHAR(10) || '3．孕妇慎用。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，或体温超过38.5℃者，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910102', 299);

-- 300 伤科接骨片
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (300, '伤科接骨片', 'skjgp');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (300,
    '中成药说明书',
    '薄膜衣片，每片重0.33g；糖衣片，片心重0.33g。',
    '本品为薄膜衣片或糖衣片，除去包衣后显红棕色；味微苦。',
    '红花、土鳖虫、朱砂、马钱子粉、没药（炙）、三七、海星（炙）、鸡骨（炙）、冰片、自然铜（煅）、乳香（炙）、甜瓜子。',
    '活血化瘀，消肿止痛，舒筋壮骨。用于跌打损伤，闪腰岔气，伤筋动骨，瘀血肿痛，损伤红肿等症。对骨折需经复位后配合使用。',
    '口服。成人一次4片，10～14岁儿童一次3片，一日3次。以温开水或温黄酒送服。',
    '尚不明确。',
    '1．孕妇禁用。' || CHAR(13) || CHAR(10) || '2．10岁以下儿童禁用。',
    '1．本品含朱砂、马钱子粉，不可随意增加服量，增加时需遵医嘱；不宜长期服用。' || CHAR(13) || CHAR(10) || '2．肝肾功能不全者慎用；运动员慎用。' || CHAR(13) || CHAR(10) || '3．骨折、脱臼者应先行复位后再配合使用本品。' || CHAR(13) || CHAR(10) || '4．服药后出现口舌麻木、头晕、肌肉抽动等，应立即停药并就医。',
    '马钱子过量可致士的宁中毒，表现为头晕、烦躁、肌肉抽搐、牙关紧闭、呼吸困难等；朱砂过量或久服可致汞蓄积损害肝肾。出现中毒表现应立即停药并就医。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920601', 300);

-- 301 通便宁片
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (301, '通便宁片', 'tbnp');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (301,
    '中成药说明书',
    '每片重0.48g。',
    '本品为薄膜衣片，除去包衣后显棕褐色；味苦、微辛。',
    '番泻叶干膏粉、牵牛子、砂仁、白豆蔻。',
    '宽中理气，泻下通便。用于肠胃实热积滞所致的便秘，症见大便秘结、腹痛拒按、腹胀纳呆、口干口苦、小便短赤、舌红苔黄、脉弦滑数。',
    '口服。一次4片，一日1次；如服药8小时后不排便再服一次，或遵医嘱。',
    '尚不明确。',
    '孕妇禁用。',
    '1．本品为泻下之剂，中病即止，不宜长期服用。' || CHAR(13) || CHAR(10) || '2．虚寒性便秘、年老体弱者慎用；哺乳期、月经期妇女慎用。' || CHAR(13) || CHAR(10) || '3．忌辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '4．服药后出现腹泻次数过多者应停药。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z029102', 301);

-- 302 金花清感颗粒
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (302, '金花清感颗粒', 'jhqgkl');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (302,
    '中成药说明书',
    '每袋装5g（相当于饮片17.3g）。',
    '本品为浅棕色至棕色的颗粒；气微香，味微苦。',
    '金银花、石膏、蜜麻黄、炒苦杏仁、黄芩、连翘、浙贝母、知母、牛蒡子、青蒿、薄荷、甘草。',
    '疏风宣肺，清热解毒。用于单纯型流行性感冒轻症，中医辨证属风热犯肺证，症见发热、恶寒轻或不恶寒、咽红咽痛、鼻塞流涕、口渴、咳嗽或咳而有痰等，舌质红，苔薄黄，脉数。',
    '开水冲服。一次1袋，一日3次。疗程3～5天。',
    '可见恶心、呕吐、烧心、腹泻、纳差、胃部不适等消化道反应；偶见肝功能异常（转氨酶升高）。',
    '对本品过敏者禁用。',
    '1．本品含麻黄，高血压、心脏病患者及运动员慎用。' || CHAR(13) || CHAR(10) || '2．脾胃虚寒者慎用；风寒感冒者不适用；既往有肝病史或服药前肝功能异常者慎用。' || CHAR(13) || CHAR(10) || '3．孕妇、哺乳期妇女及儿童应在医师指导下服用。' || CHAR(13) || CHAR(10) || '4．忌烟、酒及辛辣、生冷、油腻食物；服药期间体温不降或病情加重者，应及时就医。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910102', 302);
