-- Chinese patent medicines, batch 8: 274–277.

-- 274 生脉注射液
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (274, '生脉注射液', 'smzsy');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (274,
    '中成药说明书',
    '每支装2ml；每支装5ml；每支装10ml；每支装20ml。',
    '本品为淡黄色至淡黄棕色的澄明液体。',
    '红参、麦冬、五味子。',
    '益气养阴，复脉固脱。用于气阴两亏，脉虚欲脱的心悸、气短、四肢厥冷、汗出、脉欲绝，及心肌梗死、心源性休克、感染性休克等具有上述证候者。',
    '肌内注射，一次2～4ml，一日1～2次。静脉滴注，一次20～60ml，用5%葡萄糖注射液250～500ml稀释后使用；或遵医嘱。',
    '可见过敏反应，如皮疹、瘙痒、寒战、发热、胸闷、呼吸困难，严重者可出现过敏性休克；亦可见心悸、头晕、头痛、恶心、静脉炎等。',
    '1．对本品或含有红参、麦冬、五味子的制剂及成份中所列辅料过敏或有严重不良反应病史者禁用；过敏体质者禁用。' || CHAR(13) || CHAR(10) || '2．新生儿、婴幼儿禁用。' || CHAR(13) || CHAR(10) || '3．孕妇禁用。' || CHAR(13) || CHAR(10) || '4．实证及暑热等病热邪尚存者，咳而尚有表证未解者禁用。',
    '1．本品不良反应包括过敏性休克，应在有抢救条件的医疗机构使用，用药后出现过敏反应或其他严重不良反应须立即停药并及时救治。' || CHAR(13) || CHAR(10) || '2．严格按照规定的用法用量及稀释要求使用，不超剂量，滴速不宜过快。' || CHAR(13) || CHAR(10) || '3．本品应单独使用，禁忌与其他药品混合配伍使用。' || CHAR(13) || CHAR(10) || '4．药液出现浑浊、沉淀、变色或瓶身破裂者不得使用。' || CHAR(13) || CHAR(10) || '5．哺乳期妇女、老年人、儿童、心肺严重疾患者、肝肾功能异常者及初次使用者应慎用，并加强监护。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910906', 274);

-- 275 丹七片
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (275, '丹七片', 'dqp');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (275,
    '中成药说明书',
    '糖衣片或薄膜衣片。',
    '本品为糖衣片或薄膜衣片，除去包衣后显棕色至棕褐色；味微苦。',
    '丹参、三七。',
    '活血化瘀，通脉止痛。用于瘀血闭阻所致的胸痹心痛，眩晕头痛，经期腹痛。',
    '口服。一次3～5片，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．孕妇慎用；月经量多者慎用。' || CHAR(13) || CHAR(10) || '2．有出血倾向者慎用。' || CHAR(13) || CHAR(10) || '3．在治疗期间，心绞痛持续发作，宜加用硝酸酯类药；如出现剧烈心绞痛、心肌梗死等，应及时救治。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911202', 275);

-- 276 通天口服液
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (276, '通天口服液', 'ttkfy');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (276,
    '中成药说明书',
    '每支装10ml。',
    '本品为棕红色至棕褐色的液体；气香，味甜、微苦、辛。',
    '川芎、赤芍、天麻、羌活、白芷、细辛、菊花、薄荷、防风、茶叶、甘草。',
    '活血化瘀，祛风止痛。用于瘀血阻滞、风邪上扰所致的偏头痛，症见头部胀痛或刺痛，或痛连目珠，或伴恶心呕吐、恶风。',
    '口服。第一日：即刻、服药1小时后、2小时后、4小时后各服10ml，以后每6小时服10ml。第二日、第三日：一次10ml，一日3次。3天为一疗程；或遵医嘱。',
    '尚不明确。',
    '出血性脑血管病、阴虚阳亢患者及孕妇禁用。',
    '1．本品含细辛，不宜过量或长期服用。' || CHAR(13) || CHAR(10) || '2．忌烟、酒及辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '3．头痛剧烈，或伴呕吐、视物不清、肢体麻木者，应及时就医。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911501', 276);

-- 277 通窍耳聋丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (277, '通窍耳聋丸', 'tqelw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (277,
    '中成药说明书',
    '水丸，每袋装6g。',
    '本品为黄褐色至棕褐色的水丸；味苦。',
    '柴胡、龙胆、芦荟、熟大黄、黄芩、青黛、天南星（矾炙）、木香、青皮（醋炙）、陈皮、当归、栀子（姜炙）。',
    '清肝泻火，通窍润便。用于肝经热盛，头目眩晕，耳聋蝉鸣，耳底肿痛，目赤口苦，胸膈满闷，大便燥结。',
    '口服。一次6g，一日2次。',
    '尚不明确。',
    '孕妇禁用。',
    '1．脾胃虚寒、大便溏薄者不宜使用；年老体弱者慎用。' || CHAR(13) || CHAR(10) || '2．本品苦寒泻下，不宜久服。' || CHAR(13) || CHAR(10) || '3．突发性耳聋或耳内流脓者，应及时就医。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920501', 277);
