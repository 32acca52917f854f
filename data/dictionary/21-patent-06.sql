-- Chinese patent medicines, batch 6: 226–250.

-- 226 荆防颗粒
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (226, '荆防颗粒', 'jfkl');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (226,
    'OTC中成药',
    '每袋装15g。',
    '本品为浅棕色至棕色的颗粒；味甜、微苦。',
    '荆芥、防风、羌活、独活、柴胡、前胡、川芎、枳壳、茯苓、桔梗、甘草。',
    '发汗解表，散风祛湿。用于风寒感冒，头痛身痛，恶寒无汗，鼻塞清涕，咳嗽白痰。',
    '开水冲服。一次15g，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．不宜在服药期间同时服用滋补性中药。' || CHAR(13) || CHAR(10) || '3．风热感冒者不适用。' || CHAR(13) || CHAR(10) || '4．糖尿病患者及有高血压、心脏病、肝病、肾病等慢性病严重者，以及孕妇、哺乳期妇女、儿童、年老体弱者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '5．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910101', 226);

-- 227 桑菊感冒片
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (227, '桑菊感冒片', 'sjgmp');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (227,
    'OTC中成药',
    '素片或薄膜衣片。',
    '本品为浅棕色至棕褐色的片，或为薄膜衣片，除去包衣后显浅棕色至棕褐色；气微香，味微苦。',
    '桑叶、菊花、连翘、薄荷素油、苦杏仁、桔梗、甘草、芦根。',
    '疏风清热，宣肺止咳。用于风热感冒初起，头痛，咳嗽，口干，咽痛。',
    '口服。一次4～8片，一日2～3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．不宜在服药期间同时服用滋补性中药。' || CHAR(13) || CHAR(10) || '3．风寒感冒者不适用。' || CHAR(13) || CHAR(10) || '4．高血压、心脏病、肝病、糖尿病、肾病等慢性病严重者，以及孕妇、哺乳期妇女、儿童、年老体弱者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '5．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910102', 227);

-- 228 参苏丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (228, '参苏丸', 'ssw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (228,
    'OTC中成药',
    '水丸，每袋装6g；每袋装9g。',
    '本品为棕褐色的水丸；气微香，味微苦、辛。',
    '党参、紫苏叶、葛根、前胡、茯苓、半夏（制）、陈皮、枳壳（炒）、桔梗、甘草、木香。',
    '益气解表，疏风散寒，祛痰止咳。用于身体虚弱、感受风寒所致感冒，症见恶寒发热、头痛鼻塞、咳嗽痰多、胸闷呕逆、乏力气短。',
    '口服。一次6～9g，一日2～3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．风热感冒者不适用。' || CHAR(13) || CHAR(10) || '3．高血压、心脏病、肝病、糖尿病、肾病等慢性病严重者，以及孕妇、哺乳期妇女、儿童应在医师指导下服用。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910104', 228);

-- 229 苁蓉通便口服液
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (229, '苁蓉通便口服液', 'crtbkfy');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (229,
    'OTC中成药',
    '每支装10ml。',
    '本品为棕褐色的液体；味甜、微苦。',
    '肉苁蓉、何首乌、枳实（麸炒）、蜂蜜。',
    '滋阴补肾，润肠通便。用于中老年人、病后产后等虚性便秘及习惯性便秘。',
    '口服。一次10～20ml，一日1次，睡前或清晨服用。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．孕妇慎用。' || CHAR(13) || CHAR(10) || '2．实热积滞所致大便秘结者不宜使用。' || CHAR(13) || CHAR(10) || '3．本品含何首乌，有肝病史或肝功能异常者慎用；服药期间如出现全身乏力、食欲不振、厌油、恶心、尿黄、目黄、皮肤黄染等，应立即停药并就医。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z029102', 229);

-- 230 当归龙荟丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (230, '当归龙荟丸', 'dglhw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (230,
    '中成药说明书',
    '水丸，每袋装6g。',
    '本品为黄绿色至棕褐色的水丸；气微，味苦。',
    '当归（酒炒）、龙胆（酒炙）、芦荟、青黛、栀子、黄连（酒炙）、黄芩（酒炙）、黄柏（盐炒）、大黄（酒炒）、木香、人工麝香。',
    '泻火通便。用于肝胆火旺，心烦不宁，头晕目眩，耳鸣耳聋，胁肋疼痛，脘腹胀痛，大便秘结。',
    '口服。一次6g，一日2次。',
    '尚不明确。',
    '孕妇禁用。',
    '1．脾胃虚寒、大便溏薄者不宜使用；年老体弱者慎用。' || CHAR(13) || CHAR(10) || '2．本品苦寒泻下，中病即止，不宜久服。' || CHAR(13) || CHAR(10) || '3．忌烟、酒及辛辣、油腻食物。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z029102', 230), ('Z02910401', 230);

-- 231 新癀片
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (231, '新癀片', 'xhp');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (231,
    '中成药说明书',
    '每片重0.32g。',
    '本品为肉红色至暗红色的片；味苦、微甘。',
    '肿节风、三七、人工牛黄、猪胆粉、肖梵天花、珍珠层粉、水牛角浓缩粉、红曲、吲哚美辛。',
    '清热解毒，活血化瘀，消肿止痛。用于热毒瘀血所致的咽喉肿痛、牙痛、痹痛、胁痛、黄疸、无名肿毒。',
    '口服。一次2～4片，一日3次，小儿酌减。外用，用冷开水调化，敷患处。',
    '本品含吲哚美辛，可见胃肠道不适、恶心、腹痛、消化道出血，以及头痛、头晕、皮疹等。',
    '1．活动性消化道溃疡或消化道出血者禁用。' || CHAR(13) || CHAR(10) || '2．对本品或吲哚美辛及其他非甾体抗炎药过敏者禁用。',
    '1．宜饭后服用。' || CHAR(13) || CHAR(10) || '2．胃及十二指肠溃疡病史者、肾功能不全者、孕妇慎用；本品含吲哚美辛，妊娠晚期不宜使用。' || CHAR(13) || CHAR(10) || '3．肝功能不全者、哮喘患者、老年人慎用。' || CHAR(13) || CHAR(10) || '4．不宜与其他非甾体抗炎药同时使用。' || CHAR(13) || CHAR(10) || '5．哺乳期妇女不宜使用。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910402', 231);

-- 232 导赤丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (232, '导赤丸', 'dcw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (232,
    '中成药说明书',
    '大蜜丸，每丸重3g；水蜜丸。',
    '本品为黑褐色的水蜜丸或大蜜丸；味甘、苦。',
    '连翘、黄连、栀子（姜炒）、木通、玄参、天花粉、赤芍、大黄、黄芩、滑石。',
    '清热泻火，利尿通便。用于火热内盛所致的口舌生疮、咽喉疼痛、心胸烦热、小便短赤、大便秘结。',
    '口服。水蜜丸一次2g，大蜜丸一次1丸，一日2次；周岁以内小儿酌减。',
    '尚不明确。',
    '孕妇禁用。',
    '1．脾胃虚弱、体弱年迈者慎用。' || CHAR(13) || CHAR(10) || '2．忌辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '3．中病即止，不宜久服。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910401', 232);

-- 233 穿心莲片
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (233, '穿心莲片', 'cxlp');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (233,
    'OTC中成药',
    '每片含穿心莲干浸膏0.105g（小片）；每片含穿心莲干浸膏0.21g（大片）。',
    '本品为糖衣片或薄膜衣片，除去包衣后显灰绿色至墨绿色；味苦。',
    '穿心莲。',
    '清热解毒，凉血，消肿。用于邪毒内盛，感冒发热，咽喉肿痛，口舌生疮，顿咳劳嗽，泄泻痢疾，热淋涩痛，痈肿疮疡，毒蛇咬伤。',
    '口服。小片一次2～3片，一日3～4次；大片一次1～2片，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、鱼腥食物。' || CHAR(13) || CHAR(10) || '2．不宜在服药期间同时服用滋补性中药。' || CHAR(13) || CHAR(10) || '3．脾胃虚寒、大便溏者慎用。' || CHAR(13) || CHAR(10) || '4．孕妇、儿童及有慢性病者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '5．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910402', 233);

-- 234 百合固金丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (234, '百合固金丸', 'bhgjw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (234,
    'OTC中成药',
    '大蜜丸，每丸重9g；水蜜丸。',
    '本品为黑褐色的水蜜丸或大蜜丸；味微甜。',
    '百合、地黄、熟地黄、麦冬、玄参、川贝母、当归、白芍、桔梗、甘草。',
    '养阴润肺，化痰止咳。用于肺肾阴虚，燥咳少痰，痰中带血，咽干喉痛。',
    '口服。水蜜丸一次6g，大蜜丸一次1丸，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．外感咳嗽、脾虚便溏者不宜使用。' || CHAR(13) || CHAR(10) || '3．痰中带血者应去医院明确诊断。' || CHAR(13) || CHAR(10) || '4．服药1周症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910703', 234);

-- 235 清肺抑火丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (235, '清肺抑火丸', 'qfyhw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (235,
    '中成药说明书',
    '水丸，每袋装6g；大蜜丸，每丸重9g。',
    '本品为黄褐色的水丸，或为黑褐色的大蜜丸；味苦。',
    '黄芩、栀子、知母、浙贝母、黄柏、苦参、桔梗、前胡、天花粉、大黄。',
    '清肺止咳，化痰通便。用于痰热阻肺所致的咳嗽、痰黄稠黏、口干咽痛、大便干燥。',
    '口服。水丸一次6g，大蜜丸一次1丸，一日2～3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．孕妇慎用。' || CHAR(13) || CHAR(10) || '2．风寒咳嗽、脾胃虚弱者不宜使用。' || CHAR(13) || CHAR(10) || '3．忌烟、酒及辛辣、油腻食物。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910702', 235);

-- 236 五子衍宗丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (236, '五子衍宗丸', 'wzyzw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (236,
    'OTC中成药',
    '大蜜丸，每丸重9g；水蜜丸；小蜜丸。',
    '本品为棕褐色的水蜜丸，或为棕黑色的小蜜丸或大蜜丸；味甜、酸、微苦。',
    '枸杞子、菟丝子（炒）、覆盆子、五味子（蒸）、车前子（盐炒）。',
    '补肾益精。用于肾虚精亏所致的阳痿不育、遗精早泄、腰痛、尿后余沥。',
    '口服。水蜜丸一次6g，小蜜丸一次9g，大蜜丸一次1丸，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．感冒发热者不宜服用。' || CHAR(13) || CHAR(10) || '3．服药2周症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910904', 236);

-- 237 益心舒胶囊
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (237, '益心舒胶囊', 'yxsjn');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (237,
    '中成药说明书',
    '每粒装0.4g。',
    '本品为硬胶囊，内容物为棕黄色至棕褐色的颗粒和粉末；味微苦、酸。',
    '人参、麦冬、五味子、黄芪、丹参、川芎、山楂。',
    '益气复脉，活血化瘀，养阴生津。用于气阴两虚、瘀血阻脉所致的胸痹，症见胸痛胸闷，心悸气短，脉结代；冠心病心绞痛见上述证候者。',
    '口服。一次3粒，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．孕妇慎用。' || CHAR(13) || CHAR(10) || '2．在治疗期间，心绞痛持续发作，宜加用硝酸酯类药；如出现剧烈心绞痛、心肌梗死等，应及时救治。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910906', 237);

-- 238 百令胶囊
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (238, '百令胶囊', 'bljn');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (238,
    '中成药说明书',
    '每粒装0.2g；每粒装0.5g。',
    '本品为硬胶囊，内容物为黄棕色至浅棕褐色的粉末；气香，味微咸。',
    '发酵冬虫夏草菌粉。',
    '补肺肾，益精气。用于肺肾两虚引起的咳嗽、气喘、咯血、腰背酸痛；慢性支气管炎、慢性肾功能不全的辅助治疗。',
    '口服。一次5～15粒（每粒装0.2g）或2～6粒（每粒装0.5g），一日3次。',
    '个别患者服药后咽部不适。',
    '对本品过敏者禁用。',
    '1．忌辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．感冒发热者不宜服用。' || CHAR(13) || CHAR(10) || '3．用于慢性肾功能不全时，应配合原发病的治疗并定期复查肾功能。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910901', 238);

-- 239 金水宝胶囊
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (239, '金水宝胶囊', 'jsbjn');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (239,
    '中成药说明书',
    '每粒装0.33g。',
    '本品为硬胶囊，内容物为黄棕色至浅棕褐色的粉末；气香，味微苦。',
    '发酵虫草菌粉（Cs-4）。',
    '补益肺肾，秘精益气。用于肺肾两虚，精气不足，久咳虚喘，神疲乏力，不寐健忘，腰膝酸软，月经不调，阳痿早泄；慢性支气管炎见上述证候者。',
    '口服。一次3粒，一日3次；用于慢性肾功能不全者，一次6粒，一日3次；或遵医嘱。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．感冒发热者不宜服用。' || CHAR(13) || CHAR(10) || '3．用于慢性肾功能不全时，应配合原发病的治疗并定期复查肾功能。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910901', 239);

-- 240 舒肝解郁胶囊
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (240, '舒肝解郁胶囊', 'sgjyjn');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (240,
    '中成药说明书',
    '每粒装0.36g。',
    '本品为硬胶囊，内容物为黄绿色至棕褐色的颗粒和粉末；气微，味苦。',
    '贯叶金丝桃、刺五加。',
    '疏肝解郁，健脾安神。用于轻、中度单相抑郁症属肝郁脾虚证者，症见情绪低落、兴趣下降、迟滞、入睡困难、早醒、多梦、紧张不安、急躁易怒、食少纳呆、胸闷、疲乏无力、多汗、疼痛，舌苔白或腻，脉弦或细。',
    '口服。一次2粒，一日2次，早晚各一次；疗程为6周。',
    '偶见恶心呕吐、口干、头痛、头晕、失眠、食欲减退、腹泻、便秘、视物模糊、皮疹、心慌及血清氨基转移酶轻度升高。',
    '对本品过敏者禁用。',
    '1．贯叶金丝桃可诱导肝药酶，与华法林、环孢素、地高辛、口服避孕药、抗HIV药物及其他抗抑郁药合用可产生相互作用，合用前应咨询医师。' || CHAR(13) || CHAR(10) || '2．肝功能不全者慎用。' || CHAR(13) || CHAR(10) || '3．孕妇及哺乳期妇女慎用。' || CHAR(13) || CHAR(10) || '4．重度抑郁或有自杀倾向者应及时就医，不宜单用本品。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911301', 240);

-- 241 百乐眠胶囊
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (241, '百乐眠胶囊', 'blmjn');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (241,
    '中成药说明书',
    '每粒装0.27g。',
    '本品为硬胶囊，内容物为棕褐色的颗粒和粉末；味苦。',
    '百合、刺五加、首乌藤、合欢花、珍珠母、石膏、酸枣仁、茯苓、远志、玄参、地黄、麦冬、五味子、灯心草、丹参。',
    '滋阴清热，养心安神。用于肝郁阴虚型失眠症，症见入睡困难、多梦易醒、醒后不眠、头晕乏力、烦躁易怒、心悸不安等。',
    '口服。一次4粒，一日2次；14天为一疗程。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、油腻食物；睡前不宜饮用浓茶、咖啡等兴奋性饮品。' || CHAR(13) || CHAR(10) || '2．孕妇及哺乳期妇女慎用。' || CHAR(13) || CHAR(10) || '3．服药期间要保持情绪乐观，切忌生气恼怒。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z029110', 241);

-- 242 灯盏花素片
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (242, '灯盏花素片', 'dzhsp');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (242,
    '中成药说明书',
    '每片含灯盏花素20mg。',
    '本品为糖衣片或薄膜衣片，除去包衣后显浅黄色至黄棕色；味微苦。',
    '灯盏花素。',
    '活血化瘀，通络止痛。用于中风后遗症，冠心病心绞痛。',
    '口服。一次2片，一日3次；或遵医嘱。',
    '个别患者出现皮疹、乏力、口干。',
    '脑出血急性期及有出血倾向的患者禁用。',
    '1．孕妇慎用；月经期妇女慎用。' || CHAR(13) || CHAR(10) || '2．在治疗期间，心绞痛持续发作，宜加用硝酸酯类药；如出现剧烈心绞痛、心肌梗死等，应及时救治。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911203', 242);

-- 243 大黄䗪虫丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (243, '大黄䗪虫丸', 'dhzcw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (243,
    '中成药说明书',
    '大蜜丸，每丸重3g；水蜜丸；小蜜丸。',
    '本品为黑色的水蜜丸、小蜜丸或大蜜丸；气浓，味甘、微苦。',
    '熟大黄、土鳖虫（炒）、水蛭（制）、虻虫（去翅足，炒）、蛴螬（炒）、干漆（煅）、桃仁、苦杏仁（炒）、黄芩、地黄、白芍、甘草。',
    '活血破瘀，通经消癥。用于瘀血内停所致的癥瘕、闭经，症见腹部肿块、肌肤甲错、面色黯黑、潮热羸瘦、经闭不行。',
    '口服。水蜜丸一次3g，小蜜丸一次3～6丸，大蜜丸一次1～2丸，一日1～2次。',
    '偶见皮肤过敏反应。',
    '孕妇禁用。',
    '1．皮肤过敏者停服。' || CHAR(13) || CHAR(10) || '2．有出血倾向者、月经过多者及体弱年迈者慎用。' || CHAR(13) || CHAR(10) || '3．本品药性峻烈，不宜过量或长期服用。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911203', 243), ('Z02920204', 243);

-- 244 越鞠丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (244, '越鞠丸', 'yjw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (244,
    'OTC中成药',
    '水丸，每袋装6g。',
    '本品为浅棕色至棕色的水丸；气香，味微涩、苦。',
    '香附（醋制）、川芎、栀子（炒）、苍术（炒）、六神曲（炒）。',
    '理气解郁，宽中除满。用于胸脘痞闷，腹中胀满，饮食停滞，嗳气吞酸。',
    '口服。一次6～9g，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌生冷及油腻难消化的食物。' || CHAR(13) || CHAR(10) || '2．服药期间要保持情绪乐观，切忌生气恼怒。' || CHAR(13) || CHAR(10) || '3．孕妇慎用；阴虚火旺者不宜使用。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911301', 244);

-- 245 癃清片
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (245, '癃清片', 'lqp');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (245,
    '中成药说明书',
    '每片重0.6g。',
    '本品为薄膜衣片，除去包衣后显棕褐色；味苦。',
    '泽泻、车前子、败酱草、金银花、牡丹皮、白花蛇舌草、赤芍、仙鹤草、黄连、黄柏。',
    '清热解毒，凉血通淋。用于下焦湿热所致的热淋，症见尿频、尿急、尿痛、腰痛、小腹坠胀；亦用于慢性前列腺炎湿热蕴结兼瘀血证，症见小便频急、尿后余沥不尽、尿道灼热、会阴少腹腰骶部疼痛或不适等。',
    '口服。一次6片，一日2次；重症一次8片，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．体虚胃寒者不宜服用。' || CHAR(13) || CHAR(10) || '2．忌烟、酒及辛辣食物。' || CHAR(13) || CHAR(10) || '3．伴发热、腰痛明显或血尿者，应及时就医。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911604', 245);

-- 246 西黄丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (246, '西黄丸', 'xhw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (246,
    '中成药说明书',
    '每20丸重1g。',
    '本品为棕褐色至黑褐色的糊丸；气芳香，味微苦。',
    '牛黄或体外培育牛黄、麝香或人工麝香、乳香（醋制）、没药（醋制）。',
    '清热解毒，消肿散结。用于热毒壅结所致的痈疽疔毒、瘰疬、流注、癌肿。',
    '口服。一次3g，一日2次。',
    '尚不明确。',
    '孕妇禁用。',
    '1．疮疡阴证者不宜使用。' || CHAR(13) || CHAR(10) || '2．脾胃虚寒者慎用。' || CHAR(13) || CHAR(10) || '3．不宜过量或长期服用。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920102', 246);

-- 247 生肌玉红膏
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (247, '生肌玉红膏', 'sjyhg');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (247,
    '中成药说明书',
    '每盒装12g。',
    '本品为紫红色的软膏；具特殊的油腻气。',
    '甘草、白芷、当归、紫草、虫白蜡、血竭、轻粉、麻油。',
    '解毒，祛腐，生肌。用于热毒壅盛所致的疮疡，症见疮面色鲜、脓腐将尽，或久不收口；亦用于乳痈。',
    '疮面洗清后外涂本膏，一日1次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．本品为外用药，禁止内服。' || CHAR(13) || CHAR(10) || '2．本品含轻粉（有毒），不可久用，不宜大面积使用；孕妇慎用。' || CHAR(13) || CHAR(10) || '3．疮疡脓腐未尽者，应先清创排脓。' || CHAR(13) || CHAR(10) || '4．用药后局部出现皮疹、瘙痒等应停药。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920101', 247);

-- 248 复方黄柏液涂剂
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (248, '复方黄柏液涂剂', 'ffhbytj');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (248,
    '中成药说明书',
    '每瓶装100ml；每瓶装150ml。',
    '本品为红棕色的澄清液体。',
    '连翘、黄柏、金银花、蒲公英、蜈蚣。',
    '清热解毒，消肿祛腐。用于疮疡溃后，伤口感染，属阳证者。',
    '外用。浸泡纱布条外敷于感染伤口内，或破溃的脓肿内。若溃疡较深，可用直径0.5～1.0cm的无菌胶管插入溃疡深部，以注射器抽取本品进行冲洗。用量一般10～20ml，每日1次；或遵医嘱。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．本品为外用药，禁止内服。' || CHAR(13) || CHAR(10) || '2．疮疡阴证者不宜使用。' || CHAR(13) || CHAR(10) || '3．开瓶后不宜久存，应防止污染。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920101', 248);

-- 249 生化丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (249, '生化丸', 'shw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (249,
    '中成药说明书',
    '大蜜丸，每丸重9g。',
    '本品为黑褐色的大蜜丸；气微，味甜、微辛。',
    '当归、川芎、桃仁、干姜（炒炭）、甘草。',
    '养血祛瘀。用于产后受寒恶露不行或行而不畅，夹有血块，小腹冷痛。',
    '口服。一次1丸，一日3次。',
    '尚不明确。',
    '孕妇禁用。',
    '1．产后出血量多者慎用；血热而有瘀滞者不宜使用。' || CHAR(13) || CHAR(10) || '2．忌生冷食物。' || CHAR(13) || CHAR(10) || '3．产后恶露不尽、腹痛加重或伴发热者，应及时就医，排除胎盘组织残留及感染。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920201', 249);

-- 250 固经丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (250, '固经丸', 'gjw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (250,
    '中成药说明书',
    '水丸，每袋装6g。',
    '本品为黄褐色的水丸；味苦。',
    '黄柏（盐炒）、黄芩（酒炙）、椿皮（麸炒）、香附（醋制）、白芍（炒）、龟甲（醋制）。',
    '滋阴清热，固经止带。用于阴虚血热，月经先期，经血量多、色紫黑，赤白带下。',
    '口服。一次6g，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．脾胃虚寒者不宜使用。' || CHAR(13) || CHAR(10) || '2．忌辛辣食物。' || CHAR(13) || CHAR(10) || '3．经血量多、持续不止或带下异常伴腹痛者，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920201', 250);
