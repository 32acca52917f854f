-- Western drugs, IDs 408 to 425: further anti-infectives, anaesthetic, antiparkinson, hormonal, anticoagulant, immunosuppressant, diagnostic, dermatological, ophthalmic, ENT and obstetric drugs.
-- Each drug has one row in XYIndex, druginfo and XYDetail, and one or more rows in
-- CategoryLink (codes of the western tree).

-- 408 呋喃唑酮
INSERT INTO XYIndex (ID, GenericName) VALUES (408, '呋喃唑酮');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (408, '呋喃唑酮', 'fnzt');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (408,
'化学药品说明书',
'片剂：0.1g',
'本品为黄色片。',
'主要成分为呋喃唑酮（痢特灵），为硝基呋喃类抗菌药。',
'硝基呋喃类抗菌药，干扰细菌氧化还原酶系统，阻断细菌代谢；对大肠埃希菌、沙门菌属、志贺菌属、霍乱弧菌、幽门螺杆菌及梨形鞭毛虫、滴虫等有作用；不易产生耐药。',
'口服吸收少（约5%），主要在肠道内发挥作用；吸收部分在体内迅速代谢，经肾排泄，尿液可呈深黄色。',
'敏感菌所致的细菌性痢疾、肠炎、霍乱；亦可用于伤寒、副伤寒、梨形鞭毛虫病、阴道滴虫病；与制酸剂等药物合用治疗幽门螺杆菌感染。',
'口服。成人一次0.1g，一日3～4次；肠道感染疗程5～7日，梨形鞭毛虫病疗程7～10日。根除幽门螺杆菌时一次0.1g，一日2次，按联合方案使用。',
'恶心、呕吐、食欲减退、腹泻、头痛、头晕、药物热、皮疹、肛门瘙痒、哮喘；葡萄糖-6-磷酸脱氢酶缺乏者可致溶血性贫血；剂量过大或疗程过长可致多发性神经炎。',
'对本品过敏者禁用；孕妇及哺乳期妇女禁用；新生儿禁用。',
'一日剂量不宜超过0.4g，疗程不宜超过2周，以免发生多发性神经炎；葡萄糖-6-磷酸脱氢酶缺乏症、溃疡病、支气管哮喘患者慎用；服药期间及停药后5日内禁止饮酒及含酒精饮料（可致双硫仑样反应）；具有单胺氧化酶抑制作用，避免与拟交感胺类药物、富含酪胺的食物及三环类抗抑郁药合用。',
'过量可致多发性神经炎、溶血性贫血等，应停药并对症处理。',
'孕妇及哺乳期妇女禁用。',
'新生儿禁用；儿童一日按体重5～10mg/kg，分4次服用。',
'老年人应慎用，注意神经毒性。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010111', 408);

-- 409 小檗碱
INSERT INTO XYIndex (ID, GenericName) VALUES (409, '小檗碱');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (409, '小檗碱', 'xbj');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (409,
'化学药品说明书',
'盐酸小檗碱片：0.05g、0.1g',
'本品为黄色片或糖衣片。',
'主要成分为盐酸小檗碱（黄连素）。',
'对痢疾志贺菌、大肠埃希菌、金黄色葡萄球菌等有抑菌作用，并能增强白细胞吞噬功能；可抑制肠道分泌，有止泻作用。',
'口服吸收差，主要在肠道内发挥作用；吸收部分分布于组织，在肝内代谢。',
'肠道感染，如胃肠炎、腹泻。',
'口服。成人一次0.1～0.3g，一日3次。',
'口服不良反应较少，偶有恶心、呕吐、皮疹和药物热，停药后消失。',
'对本品过敏者禁用；溶血性贫血患者禁用；葡萄糖-6-磷酸脱氢酶缺乏的儿童禁用。',
'妊娠期头3个月慎用；含鞣质的中药与本品合用可降低疗效；如服用3日症状无缓解应咨询医师。',
'尚不明确。',
'妊娠期头3个月慎用。哺乳期妇女慎用。',
'儿童用量按年龄递减：1～3岁一次0.05～0.1g，4～6岁一次0.1～0.15g，7～9岁一次0.15～0.2g，10～12岁一次0.2～0.25g，一日3次；葡萄糖-6-磷酸脱氢酶缺乏的儿童禁用。',
'老年人可按成人剂量使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010107', 409);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010904', 409);

-- 410 异氟烷
INSERT INTO XYIndex (ID, GenericName) VALUES (410, '异氟烷');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (410, '异氟烷', 'yfw');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (410,
'化学药品说明书',
'吸入用异氟烷：100ml',
'本品为无色澄明、易挥发的液体，有轻微刺激性醚样气味，不燃。',
'主要成分为异氟烷，为卤代醚类吸入麻醉药。',
'吸入性全身麻醉药，诱导和苏醒较快；对循环系统有剂量依赖性抑制，主要降低外周血管阻力，心律较稳定；有较强肌松作用，可增强非去极化肌松药的作用；对呼吸道有一定刺激性。',
'经肺吸收和排出，血/气分配系数约1.4；仅约0.2%在肝内代谢，绝大部分以原形经肺呼出。',
'全身麻醉的诱导和维持。',
'使用专用蒸发器吸入。诱导：起始吸入浓度0.5%，7～10分钟内逐渐增至1.5%～3%（常在静脉诱导后使用）；维持：与氧气和氧化亚氮合用时吸入浓度1%～2.5%，单用氧气时需增加0.5%～1%。',
'血压下降、心率增快、呼吸抑制；诱导期咳嗽、屏气、喉痉挛（气道刺激）；苏醒期寒战、恶心、呕吐；罕见恶性高热、肝功能异常。',
'对本品或其他卤代吸入麻醉药过敏者禁用；已知或怀疑有恶性高热遗传易感性者禁用。',
'须由麻醉医师使用并持续监测；冠心病患者可能出现冠状动脉窃血，应维持血压稳定；颅内压增高患者慎用；与干燥二氧化碳吸收剂接触可产生一氧化碳，应保持吸收剂湿润。',
'过量可致严重低血压和呼吸抑制，应停止吸入、纯氧通气并支持循环。',
'可透过胎盘，用于剖宫产时浓度不宜过高，孕妇用药应权衡利弊（妊娠C类）。哺乳期妇女慎用。',
'可用于儿童麻醉维持，因气道刺激性不宜用于吸入诱导；婴幼儿MAC较高，应按年龄调整。',
'老年人MAC降低，应减少吸入浓度。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010302', 410);

-- 411 卡左双多巴
INSERT INTO XYIndex (ID, GenericName) VALUES (411, '卡左双多巴');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (411, '卡左双多巴', 'kzsdb');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (411,
'化学药品说明书',
'卡左双多巴控释片：每片含卡比多巴50mg、左旋多巴200mg' || CHAR(13) || CHAR(10) || '卡比多巴左旋多巴片：每片含卡比多巴25mg、左旋多巴250mg',
'本品为椭圆形片，控释片可有刻痕。',
'本品为复方制剂，主要成分为卡比多巴和左旋多巴。',
'左旋多巴透过血脑屏障后在脑内脱羧生成多巴胺，补充纹状体多巴胺的不足；卡比多巴为外周多巴脱羧酶抑制剂，不透过血脑屏障，减少左旋多巴在外周的脱羧，使进入脑内的左旋多巴增加，并减轻外周不良反应。',
'左旋多巴口服吸收迅速，普通片0.5～2小时达血药峰浓度，控释片约2～3小时，作用维持时间延长；左旋多巴消除半衰期约1.5小时（合用卡比多巴时）；高蛋白饮食可减少吸收。',
'原发性帕金森病、脑炎后或伴有脑动脉硬化及中枢神经系统一氧化碳与锰中毒后的症状性帕金森综合征（非药物引起的锥体外系症状）。',
'口服。控释片：未用过左旋多巴者起始一次1片（50/200），一日2次，间隔不少于6小时，根据疗效每隔3日以上调整剂量，一般一日2～8片；控释片可掰半服用，但不可咀嚼或压碎。普通片剂量按左旋多巴计个体化调整。',
'恶心、呕吐、食欲减退；直立性低血压；异动症（运动障碍）、开关现象、剂末现象（长期治疗后）；精神症状（幻觉、妄想、意识模糊、抑郁）；嗜睡、突发睡眠；冲动控制障碍；尿液、汗液颜色变深。',
'对本品过敏者禁用；闭角型青光眼患者禁用；可疑未确诊的皮肤损害或有黑色素瘤病史者禁用；正在使用或14日内使用过非选择性单胺氧化酶抑制剂者禁用。',
'不可突然停药（可致类似抗精神病药恶性综合征的表现）；心血管疾病、消化性溃疡、内分泌疾病、肝肾功能不全、精神病史者慎用；用药期间避免驾驶（可能突发睡眠）；高蛋白饮食可影响疗效；维生素B6不影响合用卡比多巴时的疗效。',
'过量可致恶心、呕吐、心律失常、精神症状、异动症，应洗胃、心电监护并对症支持治疗。',
'孕妇用药应权衡利弊（妊娠C类）。左旋多巴可分泌入乳汁并抑制泌乳，哺乳期妇女不宜使用。',
'18岁以下患者的安全性和有效性尚未确立。',
'老年人易出现精神症状和直立性低血压，应从小剂量开始，缓慢加量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010501', 411);

-- 412 溴隐亭
INSERT INTO XYIndex (ID, GenericName) VALUES (412, '溴隐亭');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (412, '溴隐亭', 'xyt');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (412,
'化学药品说明书',
'甲磺酸溴隐亭片：2.5mg',
'本品为白色或类白色片。',
'主要成分为甲磺酸溴隐亭，为麦角生物碱衍生物类多巴胺受体激动剂。',
'激动多巴胺D2受体：作用于垂体前叶抑制催乳素分泌，抑制生长激素的过度分泌；作用于纹状体可改善帕金森病症状。',
'口服吸收约28%，首过效应明显，生物利用度约6%；1～3小时达血药峰浓度，消除半衰期约15小时；在肝内经CYP3A4代谢，主要经胆汁排泄。',
'高催乳素血症相关疾病（闭经、溢乳、不孕症、垂体催乳素瘤）；肢端肥大症；帕金森病（单用或与左旋多巴合用）；产后或流产后抑制泌乳（仅限有医学指征者）。',
'口服，与食物同服。高催乳素血症：开始一次1.25mg，一日2～3次，逐渐增至一次2.5mg，一日2～3次。帕金森病：开始一日1.25mg，睡前服，每1～2周增加1.25～2.5mg，一般一日10～40mg，分次服用。肢端肥大症：开始一日2.5mg，逐渐增至一日10～20mg，分4次服用。',
'恶心、呕吐、头痛、头晕、疲乏、便秘、鼻塞；直立性低血压（首剂时尤甚）；幻觉、精神错乱、异动症（大剂量）；长期大剂量使用可致胸膜、心包、腹膜后纤维化及心脏瓣膜病；罕见产后使用后出现高血压、卒中、心肌梗死。',
'对本品或其他麦角生物碱过敏者禁用；未控制的高血压、妊娠期高血压疾病（包括子痫前期、子痫及产后高血压）者禁用；冠状动脉疾病或其他严重心血管疾病者禁用；严重精神疾病者禁用；有心脏瓣膜病史者禁用（长期治疗时）。',
'首剂宜小剂量睡前服用；用药期间监测血压；长期使用应定期检查心脏瓣膜及肺、腹膜纤维化征象；避免与大环内酯类、唑类抗真菌药等CYP3A4强抑制剂合用；育龄妇女用于治疗不孕时一旦妊娠应停药（垂体大腺瘤者须在医师指导下处理）。',
'过量可致恶心、呕吐、头晕、低血压、嗜睡、幻觉，应对症支持治疗。',
'确认妊娠后一般应停药。可抑制泌乳，哺乳期妇女不宜使用。',
'7岁以上儿童用于垂体腺瘤或高催乳素血症须在专科医师指导下使用；7岁以下儿童不推荐。',
'老年人易出现精神症状和直立性低血压，应从小剂量开始。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010501', 412);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011201', 412);

-- 413 甲地孕酮
INSERT INTO XYIndex (ID, GenericName) VALUES (413, '甲地孕酮');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (413, '甲地孕酮', 'jdyt');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (413,
'化学药品说明书',
'醋酸甲地孕酮片：1mg、4mg、40mg、160mg' || CHAR(13) || CHAR(10) || '分散片：160mg',
'本品为白色片。',
'主要成分为醋酸甲地孕酮，为合成孕激素。',
'合成孕激素，大剂量可通过抑制垂体促性腺激素分泌及直接作用于肿瘤细胞，抑制激素依赖性肿瘤（如乳腺癌、子宫内膜癌）的生长；并可增进食欲、增加体重；小剂量与雌激素合用有避孕作用。',
'口服吸收良好，1～3小时达血药峰浓度；消除半衰期约30小时，在肝内代谢，主要经肾排泄。',
'晚期乳腺癌和晚期子宫内膜癌的姑息治疗；亦用于改善晚期肿瘤患者或艾滋病患者的厌食和恶病质；小剂量用于功能性子宫出血、闭经、子宫内膜异位症等。',
'口服。乳腺癌：一日160mg，一次或分次服用；子宫内膜癌：一日40～320mg，分次服用；改善食欲：一日160～800mg。功能性子宫出血：一次4mg，一日2～3次，按病情调整。',
'体重增加、水肿、食欲增加；血栓栓塞（深静脉血栓、肺栓塞）；高血糖、肾上腺皮质功能抑制（长期大剂量）；不规则阴道出血；恶心、高血压；库欣样面容。',
'对本品过敏者禁用；孕妇禁用；有血栓栓塞病史或血栓性静脉炎者禁用；严重肝功能损害者禁用；诊断不明的阴道出血者禁用。',
'用药期间监测体重、血压、血糖及血栓栓塞征象；糖尿病、心功能不全、肾功能不全患者慎用；长期用药突然停药可能出现肾上腺皮质功能不全；育龄妇女用药期间应避孕。',
'大剂量（一日1600mg）使用未见严重毒性，过量应对症处理。',
'孕妇禁用。哺乳期妇女用药期间应停止哺乳。',
'儿童用药的安全性和有效性尚未确立。',
'老年人注意血栓风险和水肿。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011506', 413);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011206', 413);

-- 414 鲑降钙素
INSERT INTO XYIndex (ID, GenericName) VALUES (414, '鲑降钙素');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (414, '鲑降钙素', 'gjgs');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (414,
'化学药品说明书',
'注射液：1ml:50IU、1ml:100IU' || CHAR(13) || CHAR(10) || '鼻喷剂：每喷20μg（约100IU）、每喷200IU',
'注射液为无色澄明液体；鼻喷剂为无色澄明溶液。',
'主要成分为鲑降钙素，为人工合成的多肽类激素。',
'抑制破骨细胞的活性和数量，减少骨吸收，降低血钙；增加肾脏钙、磷排泄；具有中枢性镇痛作用，可缓解骨质疏松性骨折及骨转移引起的骨痛。',
'皮下或肌内注射生物利用度约70%，约1小时达血药峰浓度，消除半衰期约1～1.5小时；鼻喷给药生物利用度约3%；主要在肾内降解。',
'禁用或不能使用常规雌激素与钙制剂联合治疗的绝经后骨质疏松症（短期，宜与钙剂和维生素D合用）；骨质溶解或骨质减少引起的骨痛；变形性骨炎（佩吉特病）；高钙血症及高钙血症危象。',
'皮下或肌内注射。骨质疏松症：一日50～100IU，或隔日100IU。高钙血症：一日5～10IU/kg，分1～2次皮下或肌内注射，或稀释后静脉滴注（至少6小时）。鼻喷剂：骨质疏松症一日200IU，单次或分次喷鼻。疗程应尽可能短，骨质疏松症连续使用一般不超过3个月。',
'恶心、呕吐、面部潮红、头晕、腹泻；注射部位炎症反应；鼻喷剂可见鼻炎、鼻出血；偶见过敏反应（包括过敏性休克）、低钙血症；长期使用有恶性肿瘤风险增加的报道。',
'对鲑降钙素或本品辅料过敏者禁用；低钙血症患者禁用。',
'怀疑对本品过敏者用药前宜做皮肤试验；长期使用应定期评估获益与风险，避免长期连续使用；用药期间监测血钙，必要时补充钙剂和维生素D；鼻喷剂使用期间定期检查鼻黏膜。',
'过量可致恶心、呕吐、面部潮红、头晕，严重者低钙血症，应对症处理，补充钙剂。',
'孕妇及哺乳期妇女不宜使用（可抑制泌乳）。',
'儿童用药经验有限，仅在必要时短期使用。',
'老年人可按成人剂量使用，注意疗程及肿瘤风险。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011207', 414);

-- 415 氯米芬
INSERT INTO XYIndex (ID, GenericName) VALUES (415, '氯米芬');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (415, '氯米芬', 'lmf');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (415,
'化学药品说明书',
'枸橼酸氯米芬片：50mg',
'本品为白色或类白色片。',
'主要成分为枸橼酸氯米芬，为选择性雌激素受体调节剂。',
'竞争性阻断下丘脑雌激素受体，解除雌激素的负反馈抑制，促使促性腺激素释放激素和垂体促性腺激素（FSH、LH）分泌增加，从而刺激卵泡发育和诱发排卵；在男性可增加睾酮分泌和精子生成。',
'口服吸收良好，在肝内代谢，主要经粪便排泄，存在肝肠循环，消除半衰期约5日。',
'下丘脑-垂体功能正常而体内有一定雌激素水平的无排卵性不孕症（如多囊卵巢综合征所致）；黄体功能不足；亦用于男性少精症（按诊疗规范）。',
'口服。诱导排卵：于月经周期第5日开始，一次50mg，一日1次，连服5日；如未排卵，下一周期可增至一日100mg，连服5日。一般连续使用不超过3～6个周期。闭经者可于撤退性出血第5日开始服用。',
'卵巢增大、卵巢囊肿、卵巢过度刺激综合征；潮热、腹胀、乳房不适、恶心；视物模糊、闪光感、视物残影（应停药）；多胎妊娠；头痛、抑郁、失眠；异常子宫出血。',
'对本品过敏者禁用；已妊娠者禁用；原因不明的异常子宫出血者禁用；肝病或肝功能损害者禁用；卵巢囊肿（多囊卵巢综合征除外）者禁用；未控制的甲状腺或肾上腺功能异常、颅内器质性病变（如垂体肿瘤）者禁用；子宫内膜异位症、子宫肌瘤患者禁用。',
'须在专科医师指导下使用，用药期间通过B超、基础体温或激素测定监测卵泡发育和排卵，防止卵巢过度刺激；出现视觉症状应立即停药并行眼科检查；治疗前应排除妊娠；长期使用可能增加卵巢肿瘤风险，连续使用不宜超过6个周期。',
'过量可致恶心、呕吐、潮热、视觉障碍、卵巢增大及腹痛，应停药并对症处理。',
'已妊娠者禁用（妊娠X类）。可能抑制泌乳，哺乳期妇女慎用。',
'儿童禁用。',
'不适用于老年人。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011201', 415);

-- 416 达比加群酯
INSERT INTO XYIndex (ID, GenericName) VALUES (416, '达比加群酯');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (416, '达比加群酯', 'dbjqz');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (416,
'化学药品说明书',
'甲磺酸达比加群酯胶囊：110mg、150mg（按达比加群酯计）',
'本品为硬胶囊，内容物为淡黄色颗粒。',
'主要成分为甲磺酸达比加群酯，为直接凝血酶抑制剂达比加群的前体药物。',
'口服后转化为达比加群，直接、竞争性、可逆地抑制游离及与纤维蛋白结合的凝血酶，阻止纤维蛋白原转化为纤维蛋白，从而抗凝；不需常规监测凝血指标。',
'口服后迅速水解为达比加群，生物利用度约6.5%，0.5～2小时达血药峰浓度；血浆蛋白结合率约35%，消除半衰期约12～14小时，约85%经肾排泄，肾功能不全时半衰期明显延长。',
'预防存在一个或多个危险因素的成人非瓣膜性心房颤动患者的卒中和全身性栓塞；成人深静脉血栓和肺栓塞的治疗及复发预防。',
'口服，整粒吞服，不可打开胶囊。非瓣膜性房颤：一次150mg，一日2次；80岁及以上、合用维拉帕米或出血风险高者一次110mg，一日2次。肌酐清除率30～50ml/min者应评估并考虑减量。漏服时，如距下次服药时间仍多于6小时应补服漏服剂量；如不足6小时则跳过漏服剂量，不可服用双倍剂量。',
'出血（鼻出血、胃肠道出血、泌尿生殖道出血，严重者颅内出血）；消化不良、上腹痛、胃炎样症状；贫血；氨基转移酶升高少见。',
'对本品过敏者禁用；严重肾功能损害（肌酐清除率低于30ml/min）者禁用；临床显著的活动性出血者禁用；有大出血显著风险的病变或状况者禁用；联合使用任何其他抗凝药物者禁用（转换治疗时除外）；预期影响生存时间的肝功能不全或肝病者禁用；禁止与全身性酮康唑、环孢素、伊曲康唑、决奈达隆合用；机械人工瓣膜患者禁用。',
'警示：（1）提前停药增加血栓事件风险：无充分替代抗凝治疗而提前停用本品，可增加血栓栓塞事件（包括卒中）的风险；除病理性出血或疗程结束外需停药时，应考虑换用其他抗凝药。（2）脊髓/硬膜外血肿：使用本品的患者接受椎管内麻醉（硬膜外或蛛网膜下腔麻醉）或腰椎穿刺时，可能发生硬膜外或脊髓血肿，导致长期或永久性瘫痪；留置硬膜外导管、合用影响止血的药物（非甾体抗炎药、血小板抑制剂、其他抗凝药）、创伤性或反复硬膜外或腰椎穿刺、有脊柱畸形或脊柱手术史者风险增加。此类患者应频繁监测神经功能损害的体征和症状，一旦出现须紧急诊治；椎管内操作前应权衡抗凝获益与风险。拔除硬膜外导管后至少2小时方可给予本品。用药前及用药期间评估肾功能；老年人、低体重、合用抗血小板药或非甾体抗炎药者出血风险增加；择期手术前按肾功能停药24～96小时；严重出血或急诊手术时可使用特异性逆转剂依达赛珠单抗；从其他抗凝药转换时遵循换药规定。',
'过量可致出血，应停药并对症支持治疗；可使用依达赛珠单抗逆转，本品可经血液透析部分清除。',
'孕妇除非确有必要否则不应使用。哺乳期妇女用药期间应停止哺乳。',
'18岁以下患者的安全性和有效性尚未确立。',
'80岁及以上老年人推荐一次110mg，一日2次，应监测肾功能。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011104', 416);

-- 417 他克莫司
INSERT INTO XYIndex (ID, GenericName) VALUES (417, '他克莫司');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (417, '他克莫司', 'tkms');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (417,
'化学药品说明书',
'胶囊：0.5mg、1mg、5mg' || CHAR(13) || CHAR(10) || '注射液：1ml:5mg' || CHAR(13) || CHAR(10) || '软膏：0.03%、0.1%',
'胶囊内容物为白色粉末；注射液为无色澄明液体；软膏为白色至微黄色软膏。',
'主要成分为他克莫司（FK506），为大环内酯类钙调磷酸酶抑制剂。',
'与FK结合蛋白12结合后抑制钙调磷酸酶，阻断T淋巴细胞白细胞介素-2等细胞因子的转录，抑制T细胞活化；免疫抑制作用较环孢素强10～100倍。外用可抑制皮肤炎症反应。',
'口服吸收不完全且个体差异大（生物利用度约20%～25%），食物可减少吸收；主要分布于红细胞，经CYP3A4代谢，消除半衰期约12～16小时，主要经胆汁排泄。治疗窗窄，需监测全血谷浓度。',
'预防肝脏或肾脏移植术后的移植物排斥反应；治疗肝脏或肾脏移植术后应用其他免疫抑制药物无法控制的排斥反应；软膏用于中、重度特应性皮炎。',
'口服，空腹或餐前1小时或餐后2～3小时服用。肝移植：起始一日0.1～0.2mg/kg，分2次服用；肾移植：起始一日0.2～0.3mg/kg，分2次服用；根据全血谷浓度调整剂量。不能口服者改为静脉滴注，24小时持续输注：肝移植一日0.01～0.05mg/kg，肾移植一日0.05～0.1mg/kg；病情允许时尽早改为口服。软膏：外用，一日2次薄涂患处。',
'肾毒性、神经毒性（震颤、头痛、感觉异常、失眠，严重者癫痫发作、可逆性后部脑病综合征）；高血糖及移植后糖尿病；高血压；高钾血症、低镁血症；腹泻、恶心；感染和恶性肿瘤风险增加；QT间期延长。软膏：局部烧灼感、瘙痒、皮肤感染。',
'对他克莫司或其他大环内酯类过敏者禁用；对注射剂辅料聚氧乙烯氢化蓖麻油过敏者禁用注射剂。',
'须在有经验的医师指导下使用，定期监测全血谷浓度、肾功能、血糖、血钾、血压；CYP3A4抑制剂（如唑类抗真菌药、大环内酯类、地尔硫䓬）和诱导剂（如利福平）显著影响血药浓度；避免与环孢素合用；避免葡萄柚汁；避免接种活疫苗；不同剂型（普通与缓释）之间不可随意替换。',
'过量可致震颤、头痛、恶心、肾功能损害、高钾血症，应对症支持治疗，本品不能经血液透析有效清除。',
'人体资料显示本品可透过胎盘，妊娠期使用可致早产、低出生体重及新生儿高钾血症和肾功能损害（妊娠C类）。仅在无更安全的替代药物、预期获益大于对胎儿的潜在风险时使用（如移植受者需维持免疫抑制），并监测新生儿；软膏妊娠期不宜使用。可分泌入乳汁，哺乳期妇女用药期间不宜哺乳。',
'儿童移植受者通常需要较高的按体重剂量（一日0.3mg/kg），须监测血药浓度；软膏0.03%可用于2岁以上儿童。',
'老年人应监测肾功能和血药浓度。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0114', 417);

-- 418 钆喷酸葡胺
INSERT INTO XYIndex (ID, GenericName) VALUES (418, '钆喷酸葡胺');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (418, '钆喷酸葡胺', 'gpspa');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (418,
'化学药品说明书',
'注射液：10ml:4.69g、15ml:7.04g、20ml:9.38g',
'本品为无色至微黄色的澄明液体。',
'主要成分为钆喷酸葡胺（钆喷替酸葡甲胺），为磁共振成像用钆类造影剂。',
'顺磁性钆离子缩短周围质子的弛豫时间（主要为T1），增加组织信号强度，提高磁共振成像的对比度；血脑屏障破坏时可进入病变区域。',
'静脉注射后迅速分布于细胞外液，不与蛋白结合，不被代谢，消除半衰期约1.5小时，几乎全部以原形经肾小球滤过排泄。',
'中枢神经系统（脑、脊髓）磁共振增强成像；全身（头颈部、胸部、腹部、盆腔、四肢）磁共振增强成像及磁共振血管成像。',
'静脉注射。成人一次0.2ml/kg（0.1mmol/kg），必要时可在30分钟内追加0.2ml/kg；全身成像一般0.2ml/kg，特殊检查的追加剂量按检查要求确定。注射后即可进行扫描。',
'注射部位冷感、热感或疼痛；头痛、恶心、呕吐、味觉异常；偶见过敏样反应（荨麻疹、喉头水肿、支气管痉挛、休克）；严重肾功能不全者可发生肾源性系统性纤维化（NSF）；反复使用可致钆在脑内沉积。',
'对钆类造影剂过敏者禁用；严重肾功能损害（肾小球滤过率低于30ml/min/1.73m²）及肝移植围手术期患者禁用；新生儿（4周以下）禁用。',
'用药前评估肾功能；有过敏史、哮喘、癫痫者慎用，备好抢救设备；避免短期内重复使用；不可鞘内注射；外渗可致局部组织反应。',
'过量时可经血液透析清除。',
'孕妇除非确有必要，否则不应使用（可透过胎盘）。少量分泌入乳汁，哺乳期妇女用药后可暂停哺乳24小时。',
'4周以下新生儿禁用；儿童剂量按体重计算（0.2ml/kg），须评估肾功能。',
'老年人肾功能减退，用药前须评估肾功能。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012001', 418);

-- 419 碘化油
INSERT INTO XYIndex (ID, GenericName) VALUES (419, '碘化油');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (419, '碘化油', 'dhy');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (419,
'化学药品说明书',
'注射液：10ml（含碘37%～41%）',
'本品为淡黄色至黄色的澄明油状液体，微有类似蒜的臭味。',
'主要成分为碘化油（罂粟籽油乙基酯碘化物）。',
'含碘油性造影剂，吸收X射线而显影；注入肝动脉后可选择性滞留于肝癌组织血管中，可作为栓塞剂或化疗药物载体；口服或肌内注射可补充碘。',
'经动脉或腔道注入后吸收缓慢，可在组织内滞留数月；肌内注射后缓慢释放碘，经肾排泄。',
'支气管造影、子宫输卵管造影、瘘管及腔道造影；肝癌经肝动脉栓塞化疗（TACE）；地方性甲状腺肿的预防和治疗（肌内注射或口服碘化油制剂）。',
'支气管造影：用量按检查部位确定，一般10～20ml。子宫输卵管造影：一次5～10ml，缓慢注入。肝动脉栓塞：剂量按肿瘤大小确定，常与化疗药混合成乳剂经导管注入。地方性甲状腺肿防治按有关规定给药。',
'碘过敏反应；子宫输卵管造影后可致腹痛、发热、油栓（进入血管）；支气管造影可致咳嗽、发热、肺部异物反应；肝动脉栓塞后可出现栓塞后综合征（发热、腹痛、恶心）；甲状腺功能异常。',
'对碘过敏者禁用；甲状腺功能亢进、老年结节性甲状腺肿者禁用；严重心、肝、肺疾病者禁用；急性支气管炎症及发热患者禁用（支气管造影）；月经期、子宫出血或怀疑妊娠者禁用（子宫输卵管造影）；严禁血管内注射（肝动脉栓塞除外）。',
'用前详细询问过敏史；子宫输卵管造影宜在月经干净后3～7日进行；注射时压力不宜过大以防进入血管；遇光易分解变色，颜色变深者不可使用；可影响甲状腺功能检查结果。',
'过量可致碘中毒及甲状腺功能紊乱，应对症处理。',
'孕妇禁用子宫输卵管造影，其余情况应权衡利弊。可分泌入乳汁，哺乳期妇女慎用。',
'儿童用量按体重和检查要求减量。',
'老年人结节性甲状腺肿者禁用，其余应慎用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012001', 419);

-- 420 鱼石脂
INSERT INTO XYIndex (ID, GenericName) VALUES (420, '鱼石脂');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (420, '鱼石脂', 'ysz');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (420,
'化学药品说明书',
'软膏：10%（20g）',
'本品为棕黑色软膏，有特臭。',
'主要成分为鱼石脂。',
'具有温和刺激性和消炎、防腐及消肿作用。',
'外用局部作用，吸收少。',
'疖肿。',
'外用。取适量涂于患处，一日2次。',
'偶见皮肤刺激和过敏反应。',
'对本品过敏者禁用。',
'不得用于皮肤破溃处；避免接触眼睛和其他黏膜（如口、鼻）；连续使用一般不超过7日，如症状不缓解应咨询医师；用药部位如有烧灼感、红肿等情况应停药并洗净。',
'尚不明确。',
'孕妇及哺乳期妇女可在医师指导下使用。',
'儿童用法同成人，应在成人监护下使用。',
'老年人可按成人用法使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012104', 420);

-- 421 酮康唑
INSERT INTO XYIndex (ID, GenericName) VALUES (421, '酮康唑');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (421, '酮康唑', 'tkz');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (421,
'化学药品说明书',
'乳膏：2%（10g、15g）' || CHAR(13) || CHAR(10) || '洗剂：2%（50ml、100ml）',
'乳膏为白色乳膏；洗剂为橙红色黏稠液体。',
'主要成分为酮康唑，为咪唑类抗真菌药。',
'抑制真菌细胞膜麦角固醇的生物合成，改变细胞膜通透性而抑菌或杀菌；对皮肤癣菌、念珠菌、马拉色菌等有效。',
'外用后全身吸收极少。',
'乳膏：手癣、足癣、体癣、股癣及皮肤念珠菌病。洗剂：花斑癣、脂溢性皮炎和头皮糠疹（头皮屑）。',
'乳膏：外用，涂于患处，一日2～3次；体癣、股癣疗程2～4周，手癣、足癣疗程4～6周。洗剂：花斑癣一日1次，连用5日；脂溢性皮炎和头皮糠疹每周2次，连用2～4周，涂于患处保留3～5分钟后洗去。',
'偶见局部烧灼感、瘙痒、刺激、红斑、接触性皮炎；洗剂可致头发干燥或油腻、头发颜色改变（罕见）。',
'对本品过敏者禁用。',
'仅供外用，避免接触眼睛和其他黏膜；不得用于皮肤破溃处；用药部位如有烧灼感、红肿等情况应停药；口服酮康唑因肝毒性已不用于浅部真菌感染，本品仅限外用。',
'尚不明确。',
'孕妇及哺乳期妇女可在医师指导下外用。',
'儿童用法同成人，应在成人监护下使用。',
'老年人可按成人用法使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012101', 421);

-- 422 妥布霉素
INSERT INTO XYIndex (ID, GenericName) VALUES (422, '妥布霉素');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (422, '妥布霉素', 'tbms');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (422,
'化学药品说明书',
'滴眼液：5ml:15mg（0.3%）' || CHAR(13) || CHAR(10) || '眼膏：0.3%（3.5g）' || CHAR(13) || CHAR(10) || '硫酸妥布霉素注射液：2ml:80mg',
'滴眼液为无色澄明液体；眼膏为白色或类白色软膏；注射液为无色澄明液体。',
'主要成分为妥布霉素（注射剂为硫酸妥布霉素），为氨基糖苷类抗生素。',
'氨基糖苷类抗生素，作用于细菌核糖体30S亚基，抑制蛋白质合成而杀菌；对铜绿假单胞菌作用较庆大霉素强，对其他革兰阴性杆菌及葡萄球菌亦有良好作用。',
'滴眼后局部浓度高，全身吸收少；注射后主要分布于细胞外液，消除半衰期约2～3小时，以原形经肾排泄。',
'滴眼液、眼膏：敏感菌所致的外眼及附属器感染，如结膜炎、角膜炎、睑缘炎、睑腺炎。注射剂：铜绿假单胞菌、变形杆菌、大肠埃希菌、克雷伯菌属等敏感革兰阴性杆菌所致的严重感染。',
'滴眼：轻、中度感染一次1～2滴，每4小时1次；重度感染一次2滴，每小时1次，好转后减量。眼膏：一日2～3次，涂于结膜囊内。注射：成人一次1～1.7mg/kg，每8小时1次，或一日5mg/kg，分3～4次，肌内注射或静脉滴注，疗程7～14日；肾功能不全者调整剂量。',
'滴眼偶见眼睑瘙痒、红肿、结膜充血。注射：耳毒性（听力减退、耳鸣、眩晕）、肾毒性（蛋白尿、血肌酐升高）、神经肌肉阻滞；偶见皮疹、发热。',
'对本品或其他氨基糖苷类过敏者禁用；注射剂孕妇禁用。',
'滴眼液不宜长期使用，以免耐药或二重感染；注射剂用药期间监测听力、肾功能及血药浓度，避免与其他耳、肾毒性药物及强效利尿药合用；重症肌无力、帕金森病患者慎用。',
'注射过量可致耳毒性、肾毒性及神经肌肉阻滞，应停药并对症处理，可经血液透析清除。',
'注射剂可透过胎盘致胎儿听力损害，孕妇禁用（妊娠D类）；滴眼剂孕妇慎用。哺乳期妇女用药期间应暂停哺乳（注射剂）。',
'滴眼液可用于1岁以上儿童；注射剂儿童一次2mg/kg，每8小时1次，新生儿应慎用并监测血药浓度。',
'老年人注射用药应按肾功能调整剂量并监测听力。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012201', 422);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010104', 422);

-- 423 复方托吡卡胺
INSERT INTO XYIndex (ID, GenericName) VALUES (423, '复方托吡卡胺');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (423, '复方托吡卡胺', 'fftbka');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (423,
'化学药品说明书',
'滴眼液：5ml（每1ml含托吡卡胺5mg、盐酸去氧肾上腺素5mg）',
'本品为无色或微黄色澄明液体。',
'本品为复方制剂，每1ml含托吡卡胺5mg、盐酸去氧肾上腺素5mg。',
'托吡卡胺为M胆碱受体阻断药，麻痹瞳孔括约肌和睫状肌，产生散瞳和调节麻痹；去氧肾上腺素为α受体激动剂，兴奋瞳孔开大肌而散瞳。两者合用散瞳作用快而强，持续时间短。',
'滴眼后15～20分钟开始散瞳，约1小时达最大，作用持续约5～6小时恢复。',
'诊断及治疗目的的散瞳和调节麻痹（如眼底检查、验光）。',
'散瞳检查：一次1～2滴，必要时间隔3～5分钟重复1次；调节麻痹：一次1滴，间隔3～5分钟，共滴3～4次。',
'眼部刺激、畏光、视物模糊；偶见眼压升高、急性闭角型青光眼发作；全身吸收可致面部潮红、口干、心动过速、血压升高，儿童偶见中枢神经症状。',
'未手术的闭角型青光眼及前房角狭窄、浅前房者禁用；对本品过敏者禁用。',
'散瞳前应检查前房角，高眼压者慎用；滴眼后压迫泪囊区1～2分钟以减少全身吸收；高血压、动脉硬化、冠心病、甲状腺功能亢进、糖尿病患者慎用；散瞳期间避免驾驶，强光下可戴墨镜。',
'过量可致抗胆碱及拟交感中毒症状（心动过速、高血压、潮红、谵妄），应对症处理。',
'孕妇及哺乳期妇女慎用。',
'小儿（尤其婴幼儿）对全身反应敏感，应慎用并减少用量。',
'老年人易诱发闭角型青光眼，散瞳前应评估前房角。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012203', 423);

-- 424 地芬尼多
INSERT INTO XYIndex (ID, GenericName) VALUES (424, '地芬尼多');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (424, '地芬尼多', 'dfnd');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (424,
'化学药品说明书',
'盐酸地芬尼多片：25mg',
'本品为白色片或糖衣片。',
'主要成分为盐酸地芬尼多（眩晕停）。',
'改善椎基底动脉供血不足，调节前庭神经系统，抑制呕吐中枢，具有抗眩晕及镇吐作用；有较弱的抗胆碱作用。',
'口服吸收良好，1.5～3小时达血药峰浓度，消除半衰期约4小时，主要经肾排泄。',
'各种原因引起的眩晕症，如椎基底动脉供血不足、梅尼埃病、自主神经功能紊乱、晕动病等；亦可用于防治晕动病。',
'口服。成人一次25～50mg，一日3次。预防晕动病应在出发前30分钟服药。',
'口干、心悸、头昏、头痛、嗜睡、不安和轻度胃肠不适；偶见幻听、幻视、定向力障碍、精神错乱、忧郁，停药后即消失；偶见皮疹、一过性低血压。',
'对本品过敏者禁用；肾功能不全者禁用；6个月以内婴儿禁用。',
'青光眼、胃肠道或泌尿道梗阻性疾病、心动过速患者慎用；用药期间避免驾驶及高空作业；出现幻觉等精神症状应停药。',
'过量可致抗胆碱中毒症状及精神症状，应洗胃并对症处理。',
'孕妇及哺乳期妇女慎用。',
'6个月以内婴儿禁用；6个月以上儿童一次0.9mg/kg，一日3次。',
'老年人对抗胆碱作用敏感，易出现精神症状，应慎用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0123', 424);

-- 425 垂体后叶
INSERT INTO XYIndex (ID, GenericName) VALUES (425, '垂体后叶');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (425, '垂体后叶', 'cthy');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (425,
'化学药品说明书',
'垂体后叶注射液：0.5ml:3单位、1ml:6单位',
'本品为无色澄明或几乎澄明的液体。',
'主要成分为由猪、牛脑垂体后叶提取的水溶性成分，含缩宫素和加压素。',
'所含缩宫素能刺激子宫平滑肌收缩，压迫子宫肌层血管而止血；加压素能直接收缩小动脉及毛细血管（尤其内脏血管），降低门静脉压和肺循环压力，并有抗利尿作用。',
'肌内注射后3～5分钟起效，作用维持20～30分钟；静脉注射起效更快；在肝、肾内迅速代谢。',
'肺、支气管出血（如咯血）、消化道出血（如门静脉高压致食管胃底静脉曲张破裂出血）；产后出血、产科催产（已少用）；尿崩症。',
'肌内、皮下注射或稀释后静脉滴注。一般应用：一次3～6单位。咯血：6～12单位加入5%葡萄糖注射液500ml中缓慢静脉滴注，或5～10单位加入5%葡萄糖注射液20～40ml中缓慢静脉注射。产后出血：子宫颈口扩张后肌内注射3～6单位。尿崩症：肌内注射一次3～6单位，一日2次。',
'面色苍白、出汗、心悸、胸闷、腹痛、恶心、腹泻、便意；血压升高、冠状动脉收缩致心绞痛或心肌梗死；水潴留及低钠血症；过敏反应（荨麻疹、支气管哮喘，严重者过敏性休克）。',
'肾炎、心肌炎、血管硬化、冠状动脉疾病、高血压、心力衰竭、肺源性心脏病患者禁用；骨盆过窄、产道阻碍、胎位不正、有剖宫产史者禁用于引产或催产；对本品过敏者禁用。',
'静脉给药须缓慢，用药期间监测血压、心电图及电解质；出现面色苍白、胸闷、腹痛等应减慢速度或停药；用于催产时须严格掌握剂量和指征，并有专人监护。',
'过量可致血压升高、心肌缺血、水中毒、子宫强直收缩，应停药并对症处理。',
'用于产后出血等产科适应症须严格掌握指征。哺乳期妇女慎用。',
'儿童用量应遵医嘱，按体重减量。',
'老年人多有心血管疾病，应慎用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012401', 425);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011201', 425);
