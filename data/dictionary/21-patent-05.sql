-- Chinese patent medicines, batch 5: 201–225.

-- 201 地榆槐角丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (201, '地榆槐角丸', 'dyhjw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (201,
    'OTC中成药',
    '大蜜丸，每丸重9g；水蜜丸。',
    '本品为黑褐色的水蜜丸或大蜜丸；味苦、微涩。',
    '地榆炭、槐角（蜜炙）、槐花（炒）、大黄、黄芩、地黄、当归、赤芍、红花、防风、荆芥穗、枳壳（麸炒）。',
    '疏风凉血，泻热润燥。用于脏腑实热、大肠火盛所致的肠风便血、痔疮肛瘘、湿热便秘、肛门肿痛。',
    '口服。水蜜丸一次5g，大蜜丸一次1丸，一日2次。',
    '尚不明确。',
    '孕妇禁用。',
    '1．忌烟、酒及辛辣、油腻、刺激性食物。' || CHAR(13) || CHAR(10) || '2．脾胃虚寒、大便溏薄者慎用；失血过多、身体虚弱者不宜使用。' || CHAR(13) || CHAR(10) || '3．便血量多、颜色暗红或伴体重下降者，应去医院排除肠道肿瘤等疾病。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920103', 201);

-- 202 内消瘰疬丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (202, '内消瘰疬丸', 'nxllw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (202,
    '中成药说明书',
    '水丸，每袋装9g。',
    '本品为灰褐色至黑褐色的水丸；味咸、微苦。',
    '夏枯草、玄参、大青盐、海藻、浙贝母、薄荷、天花粉、海蛤壳（煅）、白蔹、连翘、熟大黄、甘草、地黄、桔梗、枳壳、当归、玄明粉。',
    '化痰，软坚，散结。用于痰湿凝滞所致的瘰疬，症见皮下结块、不热不痛。',
    '口服。一次9g，一日1～2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．疮疡阳证者不宜使用。' || CHAR(13) || CHAR(10) || '2．孕妇慎用；脾胃虚寒、大便溏薄者慎用。' || CHAR(13) || CHAR(10) || '3．颈部肿块应先去医院明确诊断。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920102', 202);

-- 203 湿润烧伤膏
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (203, '湿润烧伤膏', 'srssg');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (203,
    '中成药说明书',
    '每支装20g；每支装40g。',
    '本品为浅黄色至黄色的软膏；具芝麻油香气。',
    '黄连、黄柏、黄芩、地龙、罂粟壳。',
    '清热解毒，止痛，生肌。用于各种烧、烫、灼伤。',
    '外用。涂于烧、烫、灼伤等创面（厚度薄于1mm），每4～6小时更换新药。换药前，须将残留在创面上的药物及液化物拭去。暴露创面用药。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．本品为外用药，禁止内服。' || CHAR(13) || CHAR(10) || '2．芝麻过敏者慎用。' || CHAR(13) || CHAR(10) || '3．夏季高温或反复挤压，本品会变稀，不影响药效。' || CHAR(13) || CHAR(10) || '4．大面积、深度烧伤及由烧伤创面引起的全身性疾病，须在医院处理，在医生指导下使用。' || CHAR(13) || CHAR(10) || '5．本品含罂粟壳，应按规定方法使用，不宜超量或长期使用。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920104', 203);

-- 204 康复新液
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (204, '康复新液', 'kfxy');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (204,
    '中成药说明书',
    '每瓶装50ml；每瓶装100ml。',
    '本品为淡黄色至棕黄色的澄清液体；味甜、微腥。',
    '美洲大蠊干燥虫体提取物。',
    '通利血脉，养阴生肌。内服用于瘀血阻滞，胃痛出血，胃、十二指肠溃疡；以及阴虚肺痨，肺结核的辅助治疗。外用用于金疮、外伤、溃疡、瘘管、烧伤、烫伤、褥疮之创面。',
    '口服。一次10ml，一日3次；或遵医嘱。外用，用医用纱布浸透药液后敷患处；感染创面先清创后再用本品冲洗，并用浸透本品的纱布填塞或敷用。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．用于胃及十二指肠溃疡出血时，出血量大者应及时就医。' || CHAR(13) || CHAR(10) || '2．外用于感染创面时，应先清创。' || CHAR(13) || CHAR(10) || '3．孕妇、哺乳期妇女应在医师指导下使用。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920104', 204);

-- 205 消风止痒颗粒
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (205, '消风止痒颗粒', 'xfzykl');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (205,
    '中成药说明书',
    '每袋装15g。',
    '本品为浅棕色至棕色的颗粒；味甜、微苦。',
    '防风、蝉蜕、苍术（炒）、地黄、地骨皮、当归、荆芥、亚麻子、石膏、甘草、木通。',
    '清热除湿，消风止痒。用于风湿热邪蕴阻肌肤所致的湿疮、风瘙痒、小儿瘾疹，症见皮肤丘疹、水疱、抓痕、血痂，或见梭形或纺锤形水肿性风团、中央出现小水疱、瘙痒剧烈；湿疹、皮肤瘙痒症、丘疹性荨麻疹见上述证候者。',
    '口服。1岁以内一日15g；1～4岁一日30g；5～9岁一日45g；10～14岁一日60g；15岁以上一日90g；分2～3次服用；或遵医嘱。',
    '尚不明确。',
    '孕妇禁用。',
    '1．服药期间忌食鱼虾海味及辛辣食物。' || CHAR(13) || CHAR(10) || '2．脾胃虚寒者慎用。' || CHAR(13) || CHAR(10) || '3．皮损广泛、渗出较多或伴发热者，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920105', 205);

-- 206 润燥止痒胶囊
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (206, '润燥止痒胶囊', 'rzzyjn');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (206,
    '中成药说明书',
    '每粒装0.5g。',
    '本品为硬胶囊，内容物为棕褐色的颗粒和粉末；味苦。',
    '何首乌、制何首乌、生地黄、桑叶、苦参、红活麻。',
    '养血滋阴，祛风止痒，润肠通便。用于血虚风燥所致的皮肤瘙痒，痤疮，便秘。',
    '口服。一次4粒，一日3次，2周为一疗程；或遵医嘱。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．本品含何首乌，有肝病史或肝功能异常者慎用；服药期间如出现全身乏力、食欲不振、厌油、恶心、尿黄、目黄、皮肤黄染等，应立即停药并就医。' || CHAR(13) || CHAR(10) || '2．孕妇慎用；脾胃虚寒、大便溏薄者慎用。' || CHAR(13) || CHAR(10) || '3．忌烟、酒及辛辣、油腻食物。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920105', 206);

-- 207 接骨七厘片
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (207, '接骨七厘片', 'jgqlp');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (207,
    '中成药说明书',
    '糖衣片或薄膜衣片。',
    '本品为糖衣片或薄膜衣片，除去包衣后显棕褐色；气香，味苦。',
    '乳香（炒）、没药（炒）、当归、土鳖虫、骨碎补（烫）、硼砂（煅）、大黄（酒炒）、血竭、自然铜（煅）。',
    '活血化瘀，接骨止痛。用于跌打损伤，续筋接骨，血瘀疼痛。',
    '口服。一次5片，一日2次，黄酒送下；小儿酌减。',
    '尚不明确。',
    '孕妇禁用。',
    '1．骨折、脱臼者应先行复位固定后再用药。' || CHAR(13) || CHAR(10) || '2．脾胃虚弱者慎用。' || CHAR(13) || CHAR(10) || '3．不宜过量或长期服用。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920601', 207);

-- 208 七厘散
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (208, '七厘散', 'qls');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (208,
    '中成药说明书',
    '每瓶装1.5g；每瓶装3g。',
    '本品为朱红色至紫红色的粉末；气香，味辛、苦，有清凉感。',
    '血竭、乳香（制）、没药（制）、红花、儿茶、冰片、人工麝香、朱砂。',
    '化瘀消肿，止痛止血。用于跌扑损伤，血瘀疼痛，外伤出血。',
    '口服。一次1～1.5g，一日1～3次。外用，调敷患处。',
    '尚不明确。',
    '孕妇禁用。',
    '1．本品含朱砂，不宜过量或长期服用；肝肾功能不全者慎用。' || CHAR(13) || CHAR(10) || '2．骨折、脱臼者应先行复位固定后再用药。' || CHAR(13) || CHAR(10) || '3．皮肤破溃处外用时应注意清洁，外用不可入口、眼。',
    '本品含朱砂，过量或长期服用可致汞蓄积中毒；一旦出现口腔炎、恶心呕吐、腹痛腹泻等应立即停药并就医。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920601', 208);

-- 209 仙灵骨葆胶囊
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (209, '仙灵骨葆胶囊', 'xlgbjn');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (209,
    '中成药说明书',
    '每粒装0.5g。',
    '本品为硬胶囊，内容物为黄棕色至棕褐色的颗粒和粉末；气微，味微苦。',
    '淫羊藿、续断、丹参、知母、补骨脂、地黄。',
    '滋补肝肾，活血通络，强筋壮骨。用于肝肾不足、瘀血阻络所致骨质疏松症，症见腰脊疼痛、足膝酸软、乏力。',
    '口服。一次3粒，一日2次；4～6周为一疗程。',
    '可见胃肠道不适；有肝生化指标异常、黄疸等肝损伤的报告。',
    '1．孕妇禁用。' || CHAR(13) || CHAR(10) || '2．有肝病史或肝生化指标异常者禁用。' || CHAR(13) || CHAR(10) || '3．对本品过敏者禁用。',
    '1．服药期间应定期监测肝生化指标，如出现肝生化指标异常或全身乏力、食欲不振、厌油、恶心、尿黄、目黄、皮肤黄染等，应立即停药并就医。' || CHAR(13) || CHAR(10) || '2．避免与有肝毒性的药物联合使用。' || CHAR(13) || CHAR(10) || '3．重症感冒期间不宜服用。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920602', 209);

-- 210 腰痹通胶囊
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (210, '腰痹通胶囊', 'ybtjn');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (210,
    '中成药说明书',
    '每粒装0.42g。',
    '本品为硬胶囊，内容物为棕黄色至棕褐色的粉末；气微，味微苦。',
    '三七、川芎、延胡索、白芍、牛膝、狗脊、熟大黄、独活。',
    '活血化瘀，祛风除湿，行气止痛。用于血瘀气滞、脉络闭阻所致腰痛，症见腰腿疼痛、痛有定处、痛处拒按，轻者俯仰不便，重者剧痛不能转侧；腰椎间盘突出症见上述证候者。',
    '口服。一次3粒，一日3次，宜饭后服用；30天为一疗程。',
    '尚不明确。',
    '孕妇禁用。',
    '1．脾胃虚弱、大便溏薄者慎用。' || CHAR(13) || CHAR(10) || '2．消化性溃疡者慎用。' || CHAR(13) || CHAR(10) || '3．腰痛伴下肢无力加重、大小便障碍者，应及时就医。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920601', 210);

-- 211 独一味胶囊
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (211, '独一味胶囊', 'dywjn');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (211,
    '中成药说明书',
    '每粒装0.3g。',
    '本品为硬胶囊，内容物为棕褐色的颗粒和粉末；味微苦。',
    '独一味。',
    '活血止痛，化瘀止血。用于多种外科手术后的刀口疼痛、出血，外伤骨折，筋骨扭伤，风湿痹痛，以及崩漏、痛经、牙龈肿痛、出血。',
    '口服。一次3粒，一日3次，7天为一疗程；或必要时服。',
    '尚不明确。',
    '孕妇禁用。',
    '1．出血量大者应及时就医。' || CHAR(13) || CHAR(10) || '2．脾胃虚弱者宜饭后服用。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920601', 211), ('Z029111', 211);

-- 212 小儿热速清口服液
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (212, '小儿热速清口服液', 'xersqkfy');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (212,
    '中成药说明书',
    '每支装10ml。',
    '本品为棕红色至棕褐色的液体；味甜、微苦。',
    '柴胡、黄芩、板蓝根、葛根、金银花、水牛角、连翘、大黄。',
    '清热解毒，泻火利咽。用于小儿外感风热所致的感冒，症见高热、头痛、咽喉肿痛、鼻塞流涕、咳嗽、大便干结。',
    '口服。1岁以内一次2.5～5ml；1～3岁一次5～10ml；3～7岁一次10～15ml；7～12岁一次15～20ml；一日3～4次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．风寒感冒者不适用。' || CHAR(13) || CHAR(10) || '2．大便次数多者不宜使用。' || CHAR(13) || CHAR(10) || '3．如病情较重或服药24小时后疗效不明显，应及时就医。' || CHAR(13) || CHAR(10) || '4．忌辛辣、生冷、油腻食物。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920301', 212);

-- 213 小儿消积止咳口服液
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (213, '小儿消积止咳口服液', 'xexjzkkfy');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (213,
    '中成药说明书',
    '每支装10ml。',
    '本品为棕褐色的液体；味甜、微苦。',
    '山楂（炒）、槟榔、枳实、枇杷叶（蜜炙）、瓜蒌、莱菔子（炒）、葶苈子（炒）、桔梗、连翘、蝉蜕。',
    '清热肃肺，消积止咳。用于小儿饮食积滞、痰热蕴肺所致的咳嗽、夜间加重、喉间痰鸣、腹胀、口臭。',
    '口服。周岁以内一次5ml；1～2岁一次10ml；3～4岁一次15ml；5岁以上一次20ml；一日3次；5天为一疗程。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．体质虚弱、肺气不足、肺虚久咳、大便溏薄者慎用。' || CHAR(13) || CHAR(10) || '2．3个月以下婴儿不宜服用。' || CHAR(13) || CHAR(10) || '3．忌生冷、辛辣、油腻食物。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920304', 213);

-- 214 小儿肺咳颗粒
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (214, '小儿肺咳颗粒', 'xefkkl');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (214,
    '中成药说明书',
    '每袋装2g；每袋装3g；每袋装6g。',
    '本品为棕黄色至棕褐色的颗粒；味甜、微苦。',
    '人参、茯苓、白术、陈皮、鸡内金、酒大黄、鳖甲、地骨皮、北沙参、甘草（炙）、青蒿、麦冬、桂枝、干姜、淡附片、瓜蒌、桑白皮、款冬花、紫菀、胆南星、黄芪、枸杞子。',
    '健脾益肺，止咳平喘。用于肺脾不足，痰湿内壅所致咳嗽或痰多稠黄，咳吐不爽，气短，喘促，动辄汗出，食少纳呆，周身乏力，舌红苔厚；小儿支气管炎见上述证候者。',
    '开水冲服。1岁以下一次2g，1～4岁一次3g，5～8岁一次6g，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．高热咳嗽者慎用。' || CHAR(13) || CHAR(10) || '2．本品含淡附片，不宜过量或长期服用。' || CHAR(13) || CHAR(10) || '3．忌生冷、辛辣、油腻食物。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920304', 214);

-- 215 小儿宝泰康颗粒
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (215, '小儿宝泰康颗粒', 'xebtkkl');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (215,
    '中成药说明书',
    '每袋装2.6g；每袋装4g；每袋装8g。',
    '本品为浅棕黄色至棕黄色的颗粒；味甜、微苦。',
    '连翘、地黄、滇柴胡、玄参、桑叶、浙贝母、蒲公英、南板蓝根、滇紫草、桔梗、莱菔子、甘草。',
    '解表清热，止咳化痰。用于小儿风热外感，症见发热、流涕、咳嗽、脉浮。',
    '温开水冲服。周岁以内一次2.6g，1～3岁一次4g，3～12岁一次8g，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．风寒感冒者不适用。' || CHAR(13) || CHAR(10) || '2．脾虚易腹泻者慎用。' || CHAR(13) || CHAR(10) || '3．忌辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '4．发热体温超过38.5℃或服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920301', 215);

-- 216 明目上清片
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (216, '明目上清片', 'mmsqp');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (216,
    '中成药说明书',
    '糖衣片或薄膜衣片。',
    '本品为糖衣片或薄膜衣片，除去包衣后显棕色至棕褐色；味苦、凉。',
    '桔梗、熟大黄、天花粉、石膏、麦冬、玄参、栀子、蒺藜、蝉蜕、甘草、陈皮、菊花、车前子、当归、黄芩、赤芍、黄连、枳壳、薄荷脑、连翘、荆芥油。',
    '清热散风，明目止痛。用于外感风热所致的暴发火眼、红肿作痛、头晕目眩、眼边刺痒、大便燥结、小便赤黄。',
    '口服。一次4片，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．孕妇慎用；脾胃虚寒者慎用。' || CHAR(13) || CHAR(10) || '2．忌烟、酒及辛辣食物。' || CHAR(13) || CHAR(10) || '3．眼痛剧烈、视力下降者应及时就医。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920401', 216);

-- 217 黄连羊肝丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (217, '黄连羊肝丸', 'hlygw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (217,
    '中成药说明书',
    '大蜜丸，每丸重9g。',
    '本品为黑褐色的大蜜丸；味苦。',
    '黄连、胡黄连、黄芩、黄柏、龙胆、柴胡、青皮（醋炒）、木贼、密蒙花、茺蔚子、决明子（炒）、石决明（煅）、夜明砂、鲜羊肝。',
    '泻火明目。用于肝火旺盛，目赤肿痛，视物昏暗，羞明流泪，胬肉攀睛。',
    '口服。一次1丸，一日1～2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．阴虚火旺、体弱年迈者慎用；脾胃虚寒者慎用。' || CHAR(13) || CHAR(10) || '2．孕妇慎用。' || CHAR(13) || CHAR(10) || '3．忌烟、酒及辛辣食物。' || CHAR(13) || CHAR(10) || '4．视力明显下降者应及时就医。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920401', 217);

-- 218 石斛夜光丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (218, '石斛夜光丸', 'shygw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (218,
    '中成药说明书',
    '大蜜丸，每丸重5.5g；水蜜丸；小蜜丸。',
    '本品为棕黑色的水蜜丸、黑褐色的小蜜丸或大蜜丸；味甜而苦。',
    '石斛、人参、山药、茯苓、甘草、肉苁蓉、枸杞子、菟丝子、地黄、熟地黄、五味子、天冬、麦冬、苦杏仁、防风、川芎、枳壳（麸炒）、黄连、牛膝、菊花、蒺藜（盐炒）、青葙子、决明子、水牛角浓缩粉、羚羊角。',
    '滋阴补肾，清肝明目。用于肝肾两亏，阴虚火旺，内障目暗，视物昏花。',
    '口服。水蜜丸一次7.3g，小蜜丸一次11g，大蜜丸一次2丸，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．孕妇慎用。' || CHAR(13) || CHAR(10) || '2．脾胃虚弱、食少便溏者慎用。' || CHAR(13) || CHAR(10) || '3．忌辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '4．视力下降明显或伴眼痛、眼压升高者，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920402', 218);

-- 219 冰硼散
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (219, '冰硼散', 'bps');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (219,
    'OTC中成药',
    '每瓶（支）装0.6g；每瓶装3g。',
    '本品为粉红色的粉末；气芳香，味辛凉。',
    '冰片、硼砂（煅）、朱砂、玄明粉。',
    '清热解毒，消肿止痛。用于热毒蕴结所致的咽喉疼痛、牙龈肿痛、口舌生疮。',
    '吹敷患处，每次少量，一日数次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．本品含朱砂，不宜长期大剂量使用，不可内服。' || CHAR(13) || CHAR(10) || '2．孕妇及哺乳期妇女慎用。' || CHAR(13) || CHAR(10) || '3．虚火上炎者慎用。' || CHAR(13) || CHAR(10) || '4．忌烟、酒及辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '5．用药3天症状无缓解，应去医院就诊。',
    '本品含朱砂，长期大剂量使用可致汞蓄积中毒；误服大量时应立即就医。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920503', 219);

-- 220 口炎清颗粒
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (220, '口炎清颗粒', 'kyqkl');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (220,
    'OTC中成药',
    '每袋装10g；每袋装3g（无蔗糖）。',
    '本品为浅棕色至棕褐色的颗粒；味甜、微苦，或味微苦（无蔗糖）。',
    '天冬、麦冬、玄参、山银花、甘草。',
    '滋阴清热，解毒消肿。用于阴虚火旺所致的口腔炎症。',
    '口服。一次2袋，一日1～2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '2．脾虚便溏者慎用。' || CHAR(13) || CHAR(10) || '3．糖尿病患者宜选用无蔗糖型。' || CHAR(13) || CHAR(10) || '4．口腔溃疡反复发作或经久不愈者，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920503', 220);

-- 221 玄麦甘桔颗粒
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (221, '玄麦甘桔颗粒', 'xmgjkl');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (221,
    'OTC中成药',
    '每袋装10g。',
    '本品为浅棕黄色至棕黄色的颗粒；味甜。',
    '玄参、麦冬、甘草、桔梗。',
    '清热滋阴，祛痰利咽。用于阴虚火旺，虚火上浮，口鼻干燥，咽喉肿痛。',
    '开水冲服。一次10g，一日3～4次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、鱼腥食物。' || CHAR(13) || CHAR(10) || '2．不宜在服药期间同时服用温补性中药。' || CHAR(13) || CHAR(10) || '3．脾虚便溏者慎用；糖尿病患者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920503', 221);

-- 222 清咽滴丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (222, '清咽滴丸', 'qydw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (222,
    'OTC中成药',
    '每丸重20mg。',
    '本品为深绿色至墨绿色的滴丸；气香，味苦、辛凉。',
    '薄荷脑、青黛、冰片、诃子、甘草、人工牛黄。',
    '疏风清热，解毒利咽。用于风热喉痹，症见咽痛、咽干、口渴，或微恶风、发热、咽部红肿；急性咽炎见上述证候者。',
    '含服。一次4～6粒，一日3次。',
    '偶见轻微腹泻。',
    '对本品过敏者禁用。',
    '1．孕妇慎用。' || CHAR(13) || CHAR(10) || '2．忌烟、酒及辛辣、鱼腥食物。' || CHAR(13) || CHAR(10) || '3．虚火喉痹者不适用。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920503', 222);

-- 223 千柏鼻炎片
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (223, '千柏鼻炎片', 'qbbyp');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (223,
    '中成药说明书',
    '糖衣片或薄膜衣片。',
    '本品为糖衣片或薄膜衣片，除去包衣后显棕褐色；味苦。',
    '千里光、卷柏、羌活、决明子、麻黄、川芎、白芷。',
    '清热解毒，活血祛风，宣肺通窍。用于风热犯肺，内郁化火，凝滞气血所致的鼻塞，鼻痒气热，流涕黄稠，或持续鼻塞、嗅觉迟钝；急慢性鼻炎、急慢性鼻窦炎见上述证候者。',
    '口服。一次3～4片，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．本品含麻黄，高血压、心脏病患者慎用；运动员慎用。' || CHAR(13) || CHAR(10) || '2．不宜过量或长期服用。' || CHAR(13) || CHAR(10) || '3．孕妇慎用。' || CHAR(13) || CHAR(10) || '4．忌烟、酒及辛辣食物。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920502', 223);

-- 224 辛夷鼻炎丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (224, '辛夷鼻炎丸', 'xybyw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (224,
    '中成药说明书',
    '每10丸重0.75g。',
    '本品为棕褐色的浓缩水丸；气香，味苦、辛。',
    '辛夷、薄荷、紫苏叶、甘草、广藿香、苍耳子、鹅不食草、板蓝根、山白芷、防风、鱼腥草、菊花、三叉苦。',
    '祛风宣窍，清热解毒。用于风热上攻、热毒蕴肺所致的鼻塞、鼻流清涕或浊涕、发热、头痛；慢性鼻炎、过敏性鼻炎、神经性头痛见上述证候者。',
    '口服。一次3g，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．本品所含苍耳子有毒，不宜过量或长期服用；肝、肾功能不全者慎用。' || CHAR(13) || CHAR(10) || '2．孕妇慎用。' || CHAR(13) || CHAR(10) || '3．忌烟、酒及辛辣食物。',
    '本品含苍耳子，过量服用可致头晕、恶心呕吐、腹痛及肝、肾损害等；一旦发生应立即停药并就医。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920502', 224);

-- 225 鼻窦炎口服液
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (225, '鼻窦炎口服液', 'bdykfy');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (225,
    '中成药说明书',
    '每支装10ml。',
    '本品为棕色至棕褐色的液体；气芳香，味甜、微苦。',
    '辛夷、荆芥、薄荷、桔梗、柴胡、苍耳子、白芷、川芎、黄芩、栀子、茯苓、川木通、黄芪、龙胆。',
    '疏散风热，清热利湿，宣通鼻窍。用于风热犯肺、湿热内蕴所致的鼻塞不通、流黄稠涕；急慢性鼻炎、鼻窦炎见上述证候者。',
    '口服。一次10ml，一日3次；20日为一疗程。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．本品所含苍耳子有毒，不宜过量或长期服用。' || CHAR(13) || CHAR(10) || '2．孕妇慎用；脾胃虚寒者慎用。' || CHAR(13) || CHAR(10) || '3．忌烟、酒及辛辣食物。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920502', 225);
