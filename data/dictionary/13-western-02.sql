-- Western drugs, IDs 187 to 210: antiparasitics, anaesthetics, opioid analgesics and drugs for myasthenia gravis.
-- Each drug has one row in XYIndex, druginfo and XYDetail, and one or more rows in
-- CategoryLink (codes of the western tree).

-- 187 氯喹
INSERT INTO XYIndex (ID, GenericName) VALUES (187, '氯喹');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (187, '氯喹', 'lk');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (187,
'化学药品说明书',
'片剂：0.075g、0.25g（按磷酸氯喹计）' || CHAR(13) || CHAR(10) || '注射液：2ml:0.129g、2ml:0.25g、5ml:0.322g（按磷酸氯喹计）',
'片剂为白色片；注射液为无色澄明液体。',
'主要成分为磷酸氯喹，为4-氨基喹啉类抗疟药。',
'主要作用于红细胞内期疟原虫，能有效控制疟疾症状；对红细胞外期无效，不能根治间日疟，亦不能阻止传播。还有抗肠外阿米巴作用及免疫抑制作用。恶性疟原虫对本品耐药已较普遍。',
'口服吸收快而完全，1～2小时达血药峰浓度；广泛分布于组织，在肝、脾、肾、肺中浓度可达血浆的200～700倍，红细胞内浓度高；消除缓慢，半衰期可达数日至数周，主要经肾排泄，酸化尿液可加速排泄。',
'治疗对氯喹敏感的恶性疟、间日疟及三日疟，并可用于疟疾症状的抑制性预防；也用于治疗肠外阿米巴病（如阿米巴肝脓肿）。',
'口服（按磷酸氯喹计）。间日疟：首剂1g，第2、3日各0.5g（3日总量2g），与伯氨喹联合根治。抑制性预防：每周1次，一次0.5g。肠外阿米巴病：一日1g，连服2日后改为一日0.5g，总疗程3周。注射剂仅用于不能口服的重症患者，须严格控制剂量与滴速，按医嘱缓慢静脉滴注，严禁静脉推注。',
'口服一般反应轻，可见头晕、头痛、食欲减退、恶心、呕吐、皮肤瘙痒、皮疹；长期大剂量可致视网膜病变及角膜沉积、听力损害；偶见粒细胞减少、精神异常；可致心律失常，静脉注射过快或剂量过大可致严重低血压、阿-斯综合征甚至死亡。',
'对本品过敏者禁用；孕妇禁用。',
'长期使用应定期进行眼科检查和血常规检查；肝肾功能不全、心脏病、重型多形红斑、血卟啉病、银屑病及精神病患者慎用；葡萄糖-6-磷酸脱氢酶缺乏者可发生溶血。注射液不可静脉推注。',
'过量可致头痛、嗜睡、视力障碍、心律失常、惊厥及心搏骤停，儿童尤为敏感。应立即洗胃、给予活性炭并对症支持治疗，维持心肺功能。',
'可透过胎盘，可致胎儿耳聋、脑积水及四肢缺陷，孕妇禁用。可少量分泌入乳汁，哺乳期妇女慎用。',
'儿童对本品敏感，须严格按体重给药并防止误服。间日疟：首剂按盐基10mg/kg（不超过0.6g），6小时后5mg/kg，第2、3日各5mg/kg。',
'老年人用药应注意心脏及视网膜毒性，应慎用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010201', 187);

-- 188 伯氨喹
INSERT INTO XYIndex (ID, GenericName) VALUES (188, '伯氨喹');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (188, '伯氨喹', 'bak');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (188,
'化学药品说明书',
'片剂：13.2mg（相当于伯氨喹7.5mg）、26.4mg（相当于伯氨喹15mg）',
'本品为橙红色片或糖衣片。',
'主要成分为磷酸伯氨喹，为8-氨基喹啉类抗疟药。',
'对间日疟和卵形疟的红细胞外期（肝内休眠子）及各型疟原虫的配子体有较强杀灭作用，是防止复发和阻断传播的主要药物；对红细胞内期作用弱，不能控制症状。',
'口服吸收快而完全，1～2小时达血药峰浓度；主要分布于肝组织，消除半衰期约6小时，大部分在肝内代谢，经肾排泄。',
'与氯喹等红细胞内期抗疟药合用，根治间日疟和卵形疟（防止复发）；用于阻断各型疟疾的传播。',
'口服（按伯氨喹计）。根治间日疟：一次13.2mg（磷酸盐）×3片，即一日39.6mg（伯氨喹22.5mg），连服7～8日，具体按当地疟疾防治方案执行。阻断传播：一日26.4mg（磷酸盐），连服3日。',
'毒性较大。常见头晕、恶心、呕吐、腹痛；葡萄糖-6-磷酸脱氢酶缺乏者可发生急性溶血性贫血，严重者可致血红蛋白尿及急性肾衰竭；可致高铁血红蛋白血症（发绀）；偶见粒细胞缺乏。',
'孕妇禁用；葡萄糖-6-磷酸脱氢酶缺乏者禁用；系统性红斑狼疮及类风湿关节炎等有粒细胞缺乏倾向者禁用；正在使用或近期使用过奎纳克林者禁用。',
'用药前宜检测葡萄糖-6-磷酸脱氢酶活性；用药期间出现酱油色尿、发绀或贫血应立即停药；定期检查血常规；不宜与其他有溶血作用或骨髓抑制作用的药物合用。',
'过量可致严重溶血及高铁血红蛋白血症，应停药、洗胃，以亚甲蓝治疗高铁血红蛋白血症，溶血者对症支持治疗，必要时输血。',
'可致胎儿溶血，孕妇禁用。哺乳期妇女用药可能使乳儿发生溶血，用药期间应暂停哺乳。',
'儿童按体重计算剂量，一日按伯氨喹0.25～0.5mg/kg，连服8～14日，应在医师指导下使用并注意溶血反应。',
'老年人应慎用，用药期间注意观察溶血和高铁血红蛋白血症。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010201', 188);

-- 189 青蒿琥酯
INSERT INTO XYIndex (ID, GenericName) VALUES (189, '青蒿琥酯');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (189, '青蒿琥酯', 'qhhz');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (189,
'化学药品说明书',
'片剂：50mg' || CHAR(13) || CHAR(10) || '注射用无菌粉末：60mg（附5%碳酸氢钠注射液）',
'片剂为白色片；注射用粉末为白色结晶性粉末。',
'主要成分为青蒿琥酯，为青蒿素的水溶性衍生物。',
'青蒿素类抗疟药，通过其过氧桥结构产生自由基，破坏疟原虫膜系结构，对红细胞内期疟原虫有强大而快速的杀灭作用，能迅速控制症状；对抗氯喹恶性疟有效。',
'口服或静脉给药后迅速转化为活性代谢物双氢青蒿素；血药浓度达峰快，消除半衰期短（约0.5小时），需多次给药，单用复燃率较高。',
'各类疟疾的治疗，尤适用于抗氯喹恶性疟及凶险型疟疾（脑型疟、黄疸型疟等）的抢救。',
'口服：成人首剂100mg，第2日起一次50mg，一日2次，连服5日。静脉注射：临用前加入所附5%碳酸氢钠注射液0.6ml溶解，再加5%葡萄糖注射液或葡萄糖氯化钠注射液5.4ml稀释，缓慢静脉注射，成人一次60mg（或1.2mg/kg），首剂后4、24、48小时各重复注射1次；危重者首剂可加倍。病情好转后改为口服，并宜与其他抗疟药联合以减少复燃。',
'不良反应轻，可见恶心、呕吐、腹痛；推荐剂量内未见明显不良反应，过量（大于2.75mg/kg）可能出现外周网织红细胞一过性减少；偶见迟发性溶血。',
'对本品过敏者禁用。',
'溶解后的注射液应及时使用，如出现混浊不可使用；不宜单用以免复燃，宜采用以青蒿素类为基础的联合疗法；重症疟疾用药后应监测血红蛋白。',
'过量可致网织红细胞减少，应对症支持治疗。',
'动物试验有胚胎毒性，妊娠早期（前3个月）孕妇慎用；妊娠中晚期的重症疟疾可在医师指导下使用。哺乳期妇女用药应权衡利弊。',
'儿童按体重计算，口服剂量参照成人剂量按体重酌减；静脉注射7岁以下儿童一次按1.5mg/kg，给药间隔同成人。',
'老年人用药无特殊要求，应在医师指导下使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010201', 189);

-- 190 蒿甲醚
INSERT INTO XYIndex (ID, GenericName) VALUES (190, '蒿甲醚');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (190, '蒿甲醚', 'hjm');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (190,
'化学药品说明书',
'注射液：1ml:80mg' || CHAR(13) || CHAR(10) || '胶丸：40mg',
'注射液为无色或淡黄色的澄明油状液体；胶丸内容物为无色或淡黄色油状液体。',
'主要成分为蒿甲醚，为青蒿素的甲醚衍生物。',
'青蒿素类抗疟药，对红细胞内期疟原虫有强大快速的杀灭作用，抗疟活性强于青蒿素，对抗氯喹恶性疟有效；对红细胞外期无效。',
'肌内注射吸收较慢且不规则，约7小时达血药峰浓度；在体内代谢为双氢青蒿素，消除半衰期约13小时，主要经肠道排泄，其次为尿。',
'各类疟疾，尤适用于抗氯喹恶性疟及凶险型恶性疟的治疗。',
'肌内注射：成人首剂160mg，第2日起一次80mg，一日1次，连用5日。口服：成人首剂160mg，第2日起一次80mg，一日1次，连服5～7日。宜与其他抗疟药联合以减少复燃。',
'不良反应轻，个别患者有氨基转移酶轻度升高、网织红细胞一过性减少；偶见心律失常（一过性）、发热；注射部位疼痛。',
'对本品过敏者禁用。',
'注射液遇冷如有凝固现象，可微温溶解后使用；严重呕吐者不宜口服；单用复燃率较高，应采取联合疗法。',
'过量可能出现网织红细胞减少及心电图改变，应对症支持治疗。',
'动物试验有胚胎毒性，妊娠早期孕妇慎用。哺乳期妇女用药应权衡利弊。',
'儿童按体重计算，首剂3.2mg/kg，第2日起一次1.6mg/kg，一日1次，连用5日。',
'老年人用药应在医师指导下进行，注意心电图变化。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010201', 190);

-- 191 乙胺嘧啶
INSERT INTO XYIndex (ID, GenericName) VALUES (191, '乙胺嘧啶');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (191, '乙胺嘧啶', 'yamd');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (191,
'化学药品说明书',
'片剂：6.25mg',
'本品为白色片。',
'主要成分为乙胺嘧啶，为二氨基嘧啶类抗疟药。',
'二氢叶酸还原酶抑制剂，阻碍疟原虫核酸合成；对疟原虫红细胞外期有抑制作用，可作病因性预防，亦可阻止疟原虫在蚊体内发育而起阻断传播作用；对红细胞内期作用较弱，不能迅速控制症状。与磺胺类合用对弓形虫亦有协同作用。',
'口服吸收较慢但完全，4～6小时达血药峰浓度；主要分布于肾、肺、肝、脾，消除半衰期长，约80～95小时，经肾缓慢排泄。',
'疟疾的预防；与磺胺嘧啶等磺胺类合用治疗弓形虫病。',
'口服。预防疟疾：成人一次25mg，每周1次，进入疫区前1～2周开始服用，持续至离开疫区后6～8周。弓形虫病：成人一日50～100mg，顿服，共1～3日，以后一日25mg，疗程4～6周，与磺胺嘧啶合用。',
'治疗剂量不良反应少；长期或大剂量服用可致叶酸缺乏，出现巨幼细胞贫血、白细胞减少；可见恶心、呕吐、皮疹；儿童误服大量可致急性中毒。',
'孕妇禁用；对本品过敏者禁用。',
'长期服用应检查血常规，必要时补充亚叶酸钙；葡萄糖-6-磷酸脱氢酶缺乏、巨幼细胞贫血患者慎用；本品有甜味，应放在儿童不能接触的地方以防误服。',
'过量可致恶心、呕吐、惊厥、呼吸抑制、循环衰竭及血液系统毒性，应洗胃、对症处理，惊厥可用短效巴比妥类，并给予亚叶酸钙。',
'动物试验有致畸作用，孕妇禁用。可分泌入乳汁，哺乳期妇女用药应暂停哺乳。',
'儿童预防疟疾一次0.9mg/kg，每周1次，最大剂量不超过成人剂量；应严防误服。',
'老年人长期用药应注意监测血常规。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010201', 191);

-- 192 葡萄糖酸锑钠
INSERT INTO XYIndex (ID, GenericName) VALUES (192, '葡萄糖酸锑钠');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (192, '葡萄糖酸锑钠', 'pttstn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (192,
'化学药品说明书',
'注射液：6ml:0.6g（以锑计）',
'本品为无色或几乎无色的澄明液体。',
'主要成分为葡萄糖酸锑钠，为五价锑化合物。',
'五价锑化合物在体内还原为三价锑，抑制利什曼原虫的糖酵解及脂肪酸氧化，使虫体能量代谢障碍而死亡，是治疗黑热病的首选药物。',
'肌内或静脉注射后吸收迅速，肝、脾中浓度高；大部分在24小时内经肾排泄，少量三价锑蓄积时间较长。',
'黑热病（内脏利什曼病）及皮肤利什曼病。',
'肌内注射或静脉注射（按锑计）。成人六日疗法：一次0.6g（6ml），一日1次，连用6～10日；或总剂量按体重90～130mg/kg（以50kg为限），等分6～10次，一日1次。对敏感性较差的虫株感染可重复1～2个疗程，间隔10～14日。全身情况较差者可每周注射2次，疗程3周。',
'可见恶心、呕吐、咳嗽、腹痛、腹泻；偶见白细胞减少、肝肾功能损害、心电图改变（T波低平或倒置、QT间期延长）；注射部位疼痛；个别患者可有鼻出血、高热、休克。',
'肺炎、肺结核及严重心、肝、肾疾病患者禁用。',
'用药期间监测心电图、肝肾功能及血常规；出现大出血倾向、粒细胞明显减少、体温突然升高或心律失常应暂停注射；静脉注射须缓慢。',
'过量可致严重心律失常及肝肾损害，应停药并对症支持治疗，可用二巯丙磺钠等解毒。',
'孕妇用药应权衡利弊。哺乳期妇女用药应暂停哺乳。',
'儿童按体重计算，总剂量按150～200mg/kg，分6次，一日1次，肌内或静脉注射。',
'老年人心、肝、肾功能减退，应慎用并监测心电图。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010203', 192);

-- 193 吡喹酮
INSERT INTO XYIndex (ID, GenericName) VALUES (193, '吡喹酮');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (193, '吡喹酮', 'bkt');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (193,
'化学药品说明书',
'片剂：0.2g',
'本品为白色片。',
'主要成分为吡喹酮，为吡嗪异喹啉衍生物。',
'广谱抗吸虫和绦虫药，使虫体肌肉发生强直性收缩而痉挛麻痹，并损伤虫体表膜，使其被宿主免疫系统破坏。对各种血吸虫、华支睾吸虫、肺吸虫、姜片虫及绦虫、囊尾蚴均有效。',
'口服吸收迅速，约1小时达血药峰浓度；首过效应明显，门静脉血中浓度较高；消除半衰期约0.8～1.5小时，在肝内迅速代谢，主要经肾排泄。',
'各种血吸虫病、华支睾吸虫病、肺吸虫病、姜片虫病以及绦虫病和囊虫病。',
'口服，餐间服用。慢性血吸虫病：总剂量60mg/kg，1～2日内分4～6次服完（体重以60kg为限）；急性血吸虫病：总剂量120mg/kg，一日量分2～3次服，连服4日。华支睾吸虫病：总剂量210mg/kg，分3日服完，一日3次。牛带绦虫和猪带绦虫病：10mg/kg，清晨顿服，1小时后服用硫酸镁导泻。',
'常见头晕、头痛、乏力、腹痛、恶心；少数出现心悸、胸闷，心电图可见T波改变和期外收缩；偶见氨基转移酶升高；囊虫病患者因虫体死亡引起炎症反应，可出现颅内压增高、癫痫发作。',
'眼囊虫病患者禁用。',
'有严重心、肝、肾疾病及精神病史者慎用；脑囊虫病须住院治疗，并辅以防止颅内压增高的措施；服药期间及停药后24小时内避免驾驶及高空作业。',
'过量可致严重头晕、嗜睡及胃肠道反应，应对症支持治疗。',
'动物试验未见致畸，孕妇用药应权衡利弊（妊娠B类）。可分泌入乳汁，哺乳期妇女服药期间及停药后72小时内不宜哺乳。',
'4岁以下儿童用药的安全性尚未确立；4岁以上儿童按体重计算，剂量同成人。',
'老年人心、肝、肾功能减退，应慎用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010204', 193);

-- 194 阿苯达唑
INSERT INTO XYIndex (ID, GenericName) VALUES (194, '阿苯达唑');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (194, '阿苯达唑', 'abdz');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (194,
'化学药品说明书',
'片剂：0.1g、0.2g、0.4g' || CHAR(13) || CHAR(10) || '胶囊：0.1g、0.2g',
'片剂为白色或类白色片；胶囊内容物为白色或类白色粉末。',
'主要成分为阿苯达唑，为苯并咪唑类广谱驱虫药。',
'苯并咪唑类驱虫药，选择性抑制虫体微管蛋白聚合，阻断葡萄糖摄取，使虫体能量耗竭而死亡；对线虫、绦虫及吸虫的成虫、幼虫和虫卵均有作用。',
'口服吸收少，脂肪餐可增加吸收；在肝内迅速代谢为有活性的阿苯达唑亚砜，其消除半衰期约8.5小时，经肾和胆汁排泄。',
'蛔虫病、钩虫病、蛲虫病、鞭虫病、粪类圆线虫病等肠道线虫病；亦可用于囊虫病和包虫病的治疗。',
'口服。蛔虫病、蛲虫病：一次0.4g顿服；钩虫病、鞭虫病：一次0.4g，一日2次，连服3日（或一次0.4g顿服，按当地方案）。囊虫病：一日20mg/kg，分3次服，10日为一疗程，一般需1～3个疗程，疗程间隔视病情而定。包虫病：一日20mg/kg，分2次服，疗程1个月，一般需数个疗程。',
'常规剂量不良反应少，可见恶心、呕吐、腹痛、腹泻、头痛、头晕；长期大剂量（治疗囊虫病和包虫病）可见氨基转移酶升高、白细胞减少、脱发；治疗囊虫病时因虫体死亡可致颅内压增高、癫痫发作。',
'对本品过敏者禁用；孕妇及哺乳期妇女禁用；2岁以下儿童禁用；严重肝、肾、心功能不全及活动性溃疡病患者禁用；眼囊虫病手术摘除虫体前禁用。',
'蛋白尿、化脓性或弥漫性皮炎、癫痫等患者慎用；脑囊虫病须住院治疗；长疗程应定期检查肝功能和血常规。',
'过量可致胃肠道反应及肝功能损害，应对症支持治疗。',
'动物试验有致畸作用，孕妇禁用。哺乳期妇女禁用。',
'2岁以下儿童禁用。12岁以下儿童用量为成人的一半，如驱蛔虫、蛲虫一次0.2g顿服。',
'老年人肝、肾功能减退，应慎用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010205', 194);

-- 195 利多卡因
INSERT INTO XYIndex (ID, GenericName) VALUES (195, '利多卡因');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (195, '利多卡因', 'ldky');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (195,
'化学药品说明书',
'盐酸利多卡因注射液：5ml:50mg、5ml:0.1g、10ml:0.2g、20ml:0.4g' || CHAR(13) || CHAR(10) || '胶浆：10g:0.2g',
'注射液为无色澄明液体；胶浆为无色或微黄色黏稠液体。',
'主要成分为盐酸利多卡因，为酰胺类局部麻醉药，亦为Ⅰb类抗心律失常药。',
'阻断神经细胞膜钠通道，抑制神经冲动的产生和传导而产生局部麻醉作用，作用较普鲁卡因强而持久，穿透力强。静脉给药可抑制心室肌浦肯野纤维的4相除极，降低自律性，缩短动作电位时程，用于室性心律失常。',
'局部注射后吸收迅速，加用肾上腺素可延缓吸收；静脉注射后1～2分钟起效，作用维持10～20分钟；消除半衰期约1.5～2小时，主要在肝内代谢，心衰、肝病时半衰期延长。',
'浸润麻醉、硬膜外麻醉、表面麻醉（黏膜）及神经传导阻滞；急性心肌梗死后室性期前收缩和室性心动过速，以及洋地黄中毒、心脏外科手术及心导管引起的室性心律失常。',
'局部麻醉：成人一次限量，不加肾上腺素为200mg（4mg/kg），加肾上腺素为300～350mg（6mg/kg），浸润麻醉用0.25%～0.5%溶液，神经阻滞用1%～2%溶液，硬膜外麻醉用1%～2%溶液；表面麻醉用2%～4%溶液，一次不超过100mg。抗心律失常：静脉注射1～1.5mg/kg（一般50～100mg），2～3分钟注完，必要时每5～10分钟重复0.5～0.75mg/kg，1小时内总量不超过300mg；继以1～4mg/min静脉滴注维持。',
'可见嗜睡、感觉异常、肌肉震颤；剂量过大或误入血管可致惊厥、呼吸抑制、低血压、心动过缓、房室传导阻滞甚至心搏骤停；偶见过敏反应。',
'对局部麻醉药过敏者禁用；阿-斯综合征、预激综合征、严重心脏传导阻滞（包括窦房、房室及心室内传导阻滞）患者静脉禁用。',
'用于局部麻醉时注射前应回抽，防止误入血管；应备有抢救设备；肝功能不全、充血性心力衰竭、严重心肌受损、低血容量及休克患者慎用并减量；抗心律失常时应在心电监护下给药。',
'过量可致惊厥、昏迷、呼吸抑制及心血管虚脱。应立即停药，保持呼吸道通畅、吸氧，惊厥可静脉注射地西泮或短效巴比妥类，循环衰竭时给予升压药及心肺复苏。',
'可透过胎盘，孕妇用药应权衡利弊（妊娠B类）。少量分泌入乳汁，哺乳期妇女慎用。',
'儿童局部麻醉一次限量不超过4～4.5mg/kg，常用0.25%～0.5%溶液，特殊情况用1%溶液；新生儿用药可致中毒，应慎用。',
'老年人用药应根据需要和耐受程度调整剂量，70岁以上患者剂量应减半。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010301', 195);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010702', 195);

-- 196 布比卡因
INSERT INTO XYIndex (ID, GenericName) VALUES (196, '布比卡因');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (196, '布比卡因', 'bbky');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (196,
'化学药品说明书',
'盐酸布比卡因注射液：5ml:12.5mg、5ml:25mg、5ml:37.5mg' || CHAR(13) || CHAR(10) || '布比卡因重比重注射液：2ml:15mg（含葡萄糖）',
'本品为无色澄明液体。',
'主要成分为盐酸布比卡因，为长效酰胺类局部麻醉药。',
'酰胺类长效局部麻醉药，阻断神经细胞膜钠通道，麻醉强度约为利多卡因的4倍，作用持续时间长（约5～10小时）；低浓度时有感觉与运动阻滞分离的特点。心脏毒性较强。',
'局部注射后约5～10分钟起效，15～20分钟达高峰；血浆蛋白结合率约95%，消除半衰期约2.7小时（新生儿可达8小时），主要在肝内代谢，经肾排泄。',
'局部浸润麻醉、外周神经阻滞、椎管内阻滞（硬膜外麻醉及蛛网膜下腔阻滞）及术后镇痛。',
'成人一次限量150mg，一日极量400mg。浸润麻醉用0.25%溶液；外周神经阻滞用0.25%～0.5%溶液；硬膜外阻滞用0.5%～0.75%溶液；蛛网膜下腔阻滞用0.5%～0.75%重比重溶液，一次5～15mg。0.75%溶液不用于产科硬膜外麻醉。',
'少数患者出现头痛、恶心、呕吐、尿潴留及心率减慢；过量或误入血管可致严重心脏毒性（室性心律失常、心搏骤停，复苏困难）及中枢神经毒性（惊厥）。',
'对本品或其他酰胺类局部麻醉药过敏者禁用；肝、肾功能严重不全及低蛋白血症患者禁用；禁用于静脉区域麻醉（Bier阻滞）。',
'注射前必须回抽，防止误入血管，宜分次给药；须具备抢救设备；肝功能不全、休克、心脏传导阻滞者慎用。0.75%浓度禁用于产科。',
'过量可致惊厥、心律失常、低血压和心搏骤停。应立即停药，保持呼吸道通畅并给氧，惊厥可用地西泮或硫喷妥钠，心搏骤停须长时间心肺复苏，可考虑静脉给予脂肪乳剂。',
'可透过胎盘，孕妇应权衡利弊使用（妊娠C类），0.75%浓度禁用于产科麻醉。少量分泌入乳汁，哺乳期妇女慎用。',
'12岁以下儿童慎用，剂量须按体重严格控制。',
'老年人用药应减量，注意心血管反应。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010301', 196);

-- 197 普鲁卡因
INSERT INTO XYIndex (ID, GenericName) VALUES (197, '普鲁卡因');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (197, '普鲁卡因', 'plky');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (197,
'化学药品说明书',
'盐酸普鲁卡因注射液：2ml:40mg、10ml:0.1g、20ml:50mg、20ml:0.1g' || CHAR(13) || CHAR(10) || '注射用盐酸普鲁卡因：150mg',
'本品为无色澄明液体或白色结晶性粉末。',
'主要成分为盐酸普鲁卡因，为酯类短效局部麻醉药。',
'酯类局部麻醉药，阻断神经细胞膜钠通道而产生局部麻醉作用；毒性较小，穿透力弱，不用于表面麻醉；作用时间较短（约0.75～1小时），加入肾上腺素可延长作用时间。',
'注射后1～3分钟起效，血浆中迅速被假性胆碱酯酶水解为对氨基苯甲酸和二乙氨基乙醇，消除半衰期很短（不足10分钟），代谢产物经肾排泄。',
'浸润麻醉、神经阻滞麻醉、蛛网膜下腔阻滞、硬膜外麻醉及封闭疗法。',
'浸润麻醉：0.25%～0.5%溶液，每小时不超过1.5g；神经阻滞：1%～2%溶液，总量不超过1g；蛛网膜下腔阻滞：一次不超过150mg，用5%溶液；硬膜外麻醉：2%溶液。',
'可见高敏反应和过敏反应（皮疹、哮喘，甚至过敏性休克）；剂量过大或吸收过快可致中枢神经系统先兴奋后抑制，出现惊厥、昏迷；椎管内麻醉可致血压下降。',
'对本品或对氨基苯甲酸酯类过敏者禁用；心肾功能不全、重症肌无力患者禁用。',
'用药前应做皮肤过敏试验；注射前回抽，防止误入血管；不宜与磺胺类药物合用（代谢产物对氨基苯甲酸可拮抗磺胺的抗菌作用）；与胆碱酯酶抑制剂合用毒性增加。',
'过量可致惊厥、呼吸抑制和循环衰竭，应立即停药，保持呼吸道通畅、给氧，惊厥可用地西泮，必要时给予升压药并心肺复苏。',
'孕妇用药应权衡利弊（妊娠C类）。哺乳期妇女慎用。',
'儿童用药应按体重减量，注意毒性反应。',
'老年人用药剂量应酌减。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010301', 197);

-- 198 罗哌卡因
INSERT INTO XYIndex (ID, GenericName) VALUES (198, '罗哌卡因');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (198, '罗哌卡因', 'lpky');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (198,
'化学药品说明书',
'盐酸罗哌卡因注射液：10ml:20mg、10ml:75mg、10ml:100mg' || CHAR(13) || CHAR(10) || '注射用盐酸罗哌卡因：75mg、100mg',
'本品为无色澄明液体或白色粉末。',
'主要成分为盐酸罗哌卡因，为长效酰胺类局部麻醉药（S-对映体）。',
'长效酰胺类局部麻醉药，阻断神经细胞膜钠通道；低浓度时感觉阻滞与运动阻滞分离更明显，心脏毒性和中枢神经毒性低于布比卡因。',
'硬膜外给药后吸收呈双相；血浆蛋白结合率约94%，消除半衰期约1.8小时（硬膜外给药后约4小时），主要在肝内经CYP1A2代谢，经肾排泄。',
'外科手术麻醉（硬膜外阻滞，包括剖宫产；区域阻滞）；急性疼痛控制（术后或分娩镇痛，持续硬膜外输注或间歇给药）。',
'外科手术硬膜外麻醉：0.75%～1%溶液，一次113～200mg；区域阻滞：0.75%溶液，一次7.5～225mg。术后或分娩镇痛：0.2%溶液持续硬膜外输注，每小时12～28mg。剂量应个体化，并注意24小时累积剂量。',
'常见低血压、恶心、心动过缓、呕吐、感觉异常、头痛、发热、尿潴留；过量或误入血管可致惊厥及心律失常。',
'对本品或其他酰胺类局部麻醉药过敏者禁用；禁用于静脉区域麻醉及产科宫颈旁阻滞。',
'注射前回抽，防止误入血管，应分次给药；须具备抢救设备；严重肝病、心脏传导阻滞、低血容量者慎用。',
'过量可致中枢神经系统毒性（惊厥）及心血管毒性，应停药、给氧，惊厥可用地西泮或丙泊酚，循环抑制给予升压药，必要时心肺复苏。',
'可用于剖宫产麻醉及分娩镇痛，其他情况孕妇用药应权衡利弊（妊娠B类）。是否分泌入乳汁尚不明确，哺乳期妇女慎用。',
'12岁以下儿童的用药资料有限，应在专科医师指导下按体重给药。',
'老年人用药应减量，注意低血压。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010301', 198);

-- 199 氯胺酮
INSERT INTO XYIndex (ID, GenericName) VALUES (199, '氯胺酮');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (199, '氯胺酮', 'lat');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (199,
'化学药品说明书（第一类精神药品）',
'盐酸氯胺酮注射液：2ml:0.1g、10ml:0.1g、20ml:0.2g（按氯胺酮计）',
'本品为无色澄明液体。',
'主要成分为盐酸氯胺酮，为非巴比妥类静脉全身麻醉药。',
'NMDA受体拮抗剂，选择性阻断痛觉冲动的传导，产生“分离麻醉”状态：镇痛作用显著而意识部分存在；兴奋交感神经，使血压升高、心率加快；对呼吸抑制轻，保留咽喉反射。属第一类精神药品管理。',
'静脉注射后30秒起效，作用持续5～10分钟；肌内注射后3～4分钟起效，维持12～25分钟；在肝内代谢为有活性的去甲氯胺酮，消除半衰期约2～3小时，经肾排泄。',
'各种表浅、短小手术麻醉，不合作小儿的诊断性检查麻醉及全身复合麻醉的诱导和辅助。',
'全麻诱导：静脉注射1～2mg/kg，缓慢注射（60秒以上）；维持：静脉滴注每分钟10～30μg/kg。镇痛：静脉注射0.2～0.75mg/kg，2～3分钟注完，以后每分钟5～20μg/kg连续静脉滴注。肌内注射：一次4～5mg/kg（多用于小儿基础麻醉），必要时追加首剂的1/2～1/3。',
'苏醒期精神症状（幻觉、噩梦、谵妄、躁动），成人多见；血压升高、心率增快、颅内压和眼压升高；唾液分泌增多；注射过快可致呼吸抑制或暂停；偶见喉痉挛。',
'顽固、难治性高血压，严重心血管疾病，甲状腺功能亢进，颅内压增高及眼压增高（如青光眼、眼球开放性损伤）患者禁用；对本品过敏者禁用。',
'本品为第一类精神药品，须严格按国家精神药品管理规定使用和保管；仅限有麻醉资质的医师在具备复苏设备的条件下使用；给药前宜用抗胆碱药减少分泌；苏醒期保持安静，必要时合用苯二氮䓬类减轻精神症状；嗜酒者、精神病史者慎用。',
'过量可致呼吸抑制，应辅助或控制呼吸直至恢复，不宜使用呼吸兴奋剂。',
'可透过胎盘，孕妇用药应权衡利弊，不宜用于剖宫产。哺乳期妇女慎用。',
'小儿常用于基础麻醉，肌内注射4～5mg/kg，必要时追加1/2～1/3量；静脉注射剂量同成人，按体重计算。',
'老年人心血管反应风险增加，应减量并监测血压、心率。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010302', 199);

-- 200 丙泊酚
INSERT INTO XYIndex (ID, GenericName) VALUES (200, '丙泊酚');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (200, '丙泊酚', 'bpf');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (200,
'化学药品说明书',
'丙泊酚注射液（乳状）：10ml:0.1g、20ml:0.2g、50ml:0.5g、50ml:1g',
'本品为白色均匀的乳状液体。',
'主要成分为丙泊酚，辅料为大豆油、卵磷脂、甘油等，为短效静脉全身麻醉药。',
'烷基酚类短效静脉麻醉药，主要增强GABAA受体介导的抑制作用，起效快、苏醒迅速而平稳，无明显蓄积；可降低颅内压和眼压，有一定止吐作用；可引起剂量相关的血压下降和呼吸抑制，无镇痛作用。',
'静脉注射后约30秒起效，作用持续5～10分钟；迅速分布至全身，血浆蛋白结合率约98%；主要在肝内结合代谢，经肾排泄，消除半衰期约0.5～1.5小时（终末相更长）。',
'全身麻醉的诱导和维持；重症监护患者接受机械通气时的镇静；门诊诊断性操作和小手术的镇静。',
'麻醉诱导：健康成人每10秒约注射40mg，直至出现麻醉征象，一般总量1.5～2.5mg/kg；55岁以上或体弱者减量。麻醉维持：持续静脉滴注每小时4～12mg/kg。ICU镇静：每小时0.3～4mg/kg，持续使用一般不超过7日。',
'注射部位疼痛（可预先注射利多卡因减轻）；低血压、心动过缓、呼吸暂停；诱导期可见不自主运动、兴奋；偶见惊厥、过敏反应、苏醒期恶心；长时间大剂量输注可致丙泊酚输注综合征（代谢性酸中毒、横纹肌溶解、高钾血症、心力衰竭）。',
'对丙泊酚或本品乳剂成分（大豆、花生）过敏者禁用；不用于16岁以下儿童的ICU镇静。',
'只能由受过训练的麻醉或重症医师使用，须具备呼吸和循环支持设备；本品不含抗菌防腐剂，开启后须严格无菌并在规定时间内用完；心、肺、肾、肝功能不全、低血容量、脂质代谢紊乱者慎用；长期输注应监测血脂。',
'过量可致心血管和呼吸抑制，应给予人工通气、补充血容量及升压药等支持治疗。',
'可透过胎盘，可致新生儿抑制，除终止妊娠外孕妇不宜使用，产科麻醉中应慎用（妊娠B类）。可分泌入乳汁，哺乳期妇女用药后应暂停哺乳。',
'3岁以上儿童麻醉诱导约需2.5mg/kg，维持每小时9～15mg/kg；3岁以下儿童及16岁以下儿童的ICU镇静不推荐使用。',
'老年人对本品敏感，诱导剂量应减少，缓慢注射并监测血压。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010302', 200);

-- 201 依托咪酯
INSERT INTO XYIndex (ID, GenericName) VALUES (201, '依托咪酯');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (201, '依托咪酯', 'ytmz');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (201,
'化学药品说明书',
'注射液：10ml:20mg' || CHAR(13) || CHAR(10) || '乳状注射液：10ml:20mg',
'本品为无色澄明液体或白色乳状液体。',
'主要成分为依托咪酯，为咪唑类短效静脉麻醉药。',
'非巴比妥类短效催眠性静脉麻醉药，增强GABA能抑制作用；对心血管和呼吸功能影响小，适用于心血管储备功能差的患者；无镇痛作用；可抑制肾上腺皮质激素合成。',
'静脉注射后约1分钟起效，作用持续3～5分钟；血浆蛋白结合率约76%，在肝内和血浆中迅速水解，消除半衰期约2.9～5.3小时，代谢物主要经肾排泄。',
'全身麻醉诱导，尤适用于心血管功能不稳定的患者；亦用于短时手术麻醉。',
'静脉注射。成人0.15～0.3mg/kg，于30～60秒内注完；合用其他镇静药时酌减。',
'注射部位疼痛及静脉炎；诱导时可见肌阵挛；恶心、呕吐；单次剂量即可暂时抑制肾上腺皮质功能，长时间输注可致肾上腺皮质功能不全；偶见喉痉挛、过敏反应。',
'对本品过敏者禁用；不宜用于重症监护病房长时间镇静。',
'须由麻醉医师在具备复苏设备的条件下使用；肾上腺皮质功能低下者、免疫抑制者及脓毒症患者慎用；可预先给予阿片类或苯二氮䓬类减轻肌阵挛。',
'过量可致呼吸暂停及肾上腺皮质功能抑制，应维持通气，必要时补充糖皮质激素。',
'孕妇用药应权衡利弊（妊娠C类）。哺乳期妇女用药后应暂停哺乳。',
'10岁以下儿童用药经验有限，按体重给药，须在麻醉医师指导下使用。',
'老年人剂量酌减，一次0.15～0.2mg/kg。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010302', 201);

-- 202 七氟烷
INSERT INTO XYIndex (ID, GenericName) VALUES (202, '七氟烷');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (202, '七氟烷', 'qfw');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (202,
'化学药品说明书',
'吸入用七氟烷：120ml、250ml',
'本品为无色澄明、易挥发的液体，不燃。',
'主要成分为七氟烷，为含氟卤代醚类吸入麻醉药。',
'吸入性全身麻醉药，血/气分配系数低，诱导和苏醒迅速；对气道刺激小，适合吸入诱导；可增强非去极化肌松药作用；剂量依赖性抑制心肌收缩和呼吸。',
'经肺吸收和排出，血/气分配系数约0.63；约3%～5%在肝内经CYP2E1代谢，生成无机氟化物和六氟异丙醇，绝大部分以原形经肺呼出。',
'成人和儿童的全身麻醉诱导和维持。',
'使用专用蒸发器吸入。诱导：成人吸入浓度0.5%～5%（与氧气或氧气-氧化亚氮混合），儿童可用较高浓度直接诱导；维持：通常吸入浓度0.5%～3%。最低肺泡有效浓度（MAC）随年龄增加而降低。',
'血压下降、心动过缓或过速、呼吸抑制；苏醒期恶心、呕吐、躁动（儿童多见）；可见咳嗽、喉痉挛；罕见恶性高热、肝功能异常。',
'对本品或其他卤代吸入麻醉药过敏者禁用；已知或怀疑有恶性高热遗传易感性者禁用。',
'须由麻醉医师使用并持续监测；与干燥的二氧化碳吸收剂接触可产生热量及复合物，应保持吸收剂湿润并定期更换；颅内压增高、肾功能不全者慎用；低流量麻醉时间过长应注意复合物A的产生。',
'过量可致呼吸和循环抑制，应停止吸入、保持气道通畅、纯氧通气并支持循环。',
'可透过胎盘，用于剖宫产时应注意对新生儿的影响，孕妇用药应权衡利弊（妊娠B类）。哺乳期妇女用药后应暂停哺乳一段时间。',
'可用于儿童麻醉诱导和维持，按年龄调整吸入浓度；苏醒期躁动较多见。',
'老年人MAC值降低，应减少吸入浓度。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010302', 202);

-- 203 咪达唑仑
INSERT INTO XYIndex (ID, GenericName) VALUES (203, '咪达唑仑');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (203, '咪达唑仑', 'mdzl');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (203,
'化学药品说明书（第二类精神药品）',
'注射液：1ml:5mg、2ml:2mg、2ml:10mg、3ml:15mg、5ml:5mg' || CHAR(13) || CHAR(10) || '片剂：15mg',
'注射液为无色或几乎无色的澄明液体；片剂为白色片或薄膜衣片。',
'主要成分为咪达唑仑（注射剂为盐酸咪达唑仑或马来酸咪达唑仑），为短效苯二氮䓬类药。',
'苯二氮䓬类药，作用于GABAA受体苯二氮䓬结合位点，增强GABA的抑制作用，具有镇静、催眠、抗焦虑、抗惊厥、肌肉松弛及顺行性遗忘作用；起效快，作用时间短。属第二类精神药品管理。',
'肌内注射吸收迅速完全，生物利用度90%以上；静脉注射后2～3分钟起效；血浆蛋白结合率约96%，消除半衰期约1.5～2.5小时，在肝内经CYP3A4代谢，主要经肾排泄；老年人、肥胖及肝功能不全者半衰期延长。',
'麻醉前给药；全麻诱导和维持；椎管内麻醉及局部麻醉时辅助用药；诊断或治疗性操作（如内镜、心血管造影）时的清醒镇静；重症监护患者的镇静；口服用于失眠的短期治疗。',
'肌内注射（术前给药）：成人0.05～0.075mg/kg，术前20～60分钟。静脉注射（清醒镇静）：首剂不超过2.5mg，2～3分钟缓慢注射，必要时每2分钟追加1mg，总量一般不超过5mg；60岁以上者首剂不超过1mg。全麻诱导：0.1～0.3mg/kg。ICU镇静：负荷量0.03～0.3mg/kg，维持每小时0.03～0.2mg/kg。口服：失眠一次7.5～15mg，睡前服用。',
'呼吸抑制、呼吸暂停（静脉注射过快或剂量过大时），低血压；嗜睡、镇静过度、头痛、顺行性遗忘；注射部位疼痛、静脉炎；偶见反常兴奋、躁动；长期使用可产生依赖，突然停药可出现戒断症状。',
'对苯二氮䓬类过敏者禁用；重症肌无力、精神分裂症、严重抑郁状态患者禁用；急性闭角型青光眼患者禁用；睡眠呼吸暂停综合征、严重呼吸功能不全者禁用（口服）。',
'本品为第二类精神药品，须按国家精神药品管理规定使用和保管；静脉给药须在具备监护和复苏设备的条件下进行，缓慢注射并个体化调整剂量；与阿片类、其他中枢抑制药及CYP3A4抑制剂（如酮康唑、红霉素）合用时应减量；用药后不得驾驶或操作机器；长期用药应逐渐减量停药。',
'过量表现为嗜睡、意识模糊、共济失调、呼吸抑制、低血压乃至昏迷。应保持呼吸道通畅，监测生命体征，可用氟马西尼拮抗。',
'妊娠早期避免使用，妊娠晚期及分娩时大剂量使用可致新生儿呼吸抑制、肌张力低下及体温过低。可分泌入乳汁，哺乳期妇女用药后应暂停哺乳。',
'儿童应按体重给药，静脉注射须缓慢，并密切监测呼吸；新生儿快速静脉注射可致严重低血压和惊厥。',
'老年人对本品敏感，应减量并缓慢给药，注意呼吸抑制和跌倒。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010303', 203);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010605', 203);

-- 204 维库溴铵
INSERT INTO XYIndex (ID, GenericName) VALUES (204, '维库溴铵');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (204, '维库溴铵', 'wkxa');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (204,
'化学药品说明书',
'注射用无菌粉末：4mg',
'本品为白色或类白色冻干块状物或粉末。',
'主要成分为维库溴铵，为中效非去极化型肌肉松弛药。',
'非去极化型神经肌肉阻滞剂，竞争性阻断神经肌肉接头处乙酰胆碱N2受体，使骨骼肌松弛；无明显心血管副作用及组胺释放作用；其作用可被新斯的明等胆碱酯酶抑制剂拮抗。',
'静脉注射后2.5～3分钟达最大肌松效应，临床有效作用时间约25～40分钟；主要经肝代谢和胆汁排泄，部分经肾排泄。',
'全身麻醉时气管插管及术中维持肌肉松弛。',
'静脉注射。气管插管：0.08～0.1mg/kg，2～3分钟后可行插管；术中维持：0.02～0.03mg/kg，根据需要追加。用前以灭菌注射用水溶解。',
'不良反应少；偶见过敏反应、支气管痉挛；残余肌松作用可致术后呼吸功能不全；长期用于ICU患者可致肌无力延长。',
'对本品或溴离子过敏者禁用。',
'只能由熟悉其作用的麻醉医师在具备气管插管和人工通气设备的条件下使用；重症肌无力、肌无力综合征、肝硬化、胆汁淤积、严重肾功能不全者慎用并减量；吸入麻醉药、氨基糖苷类、多黏菌素类、镁盐可增强其作用。',
'过量可致呼吸肌麻痹和长时间呼吸暂停，应维持人工通气直至自主呼吸恢复，可用新斯的明（合用阿托品）拮抗。',
'孕妇用药应权衡利弊（妊娠C类），剖宫产中可使用。哺乳期妇女用药应权衡利弊。',
'婴儿（1岁以下）对本品较敏感，起效快、作用时间延长，应减量；儿童剂量按体重计算，与成人相近。',
'老年人作用时间可能延长，应酌情减量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010303', 204);

-- 205 氯化琥珀胆碱
INSERT INTO XYIndex (ID, GenericName) VALUES (205, '氯化琥珀胆碱');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (205, '氯化琥珀胆碱', 'lhhpdj');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (205,
'化学药品说明书',
'注射液：1ml:50mg、2ml:100mg',
'本品为无色澄明液体。',
'主要成分为氯化琥珀胆碱，为超短效去极化型肌肉松弛药。',
'去极化型神经肌肉阻滞剂，与运动终板N2受体结合产生持续去极化，先引起短暂肌束颤动，随后骨骼肌松弛；作用迅速而短暂，胆碱酯酶抑制剂不能拮抗反而加强其作用。',
'静脉注射后约1分钟出现肌松，2分钟达高峰，维持约5～10分钟；在血浆中迅速被假性胆碱酯酶水解，代谢产物经肾排泄。',
'全身麻醉时气管插管及短时操作（如气管镜、食管镜检查）所需的肌肉松弛。',
'静脉注射：气管插管一次1～1.5mg/kg，最高不超过2mg/kg。静脉滴注：用于维持肌松，0.1%～0.2%溶液，每分钟2.5mg左右，根据需要调节速度。',
'肌束颤动后肌痛；高钾血症（大面积烧伤、严重创伤、神经肌肉疾病患者可致严重心律失常甚至心搏骤停）；心动过缓或过速；眼压、颅内压、胃内压升高；可诱发恶性高热；假性胆碱酯酶缺乏者可致长时间呼吸暂停。',
'对本品过敏者禁用；恶性高热史或家族史者禁用；大面积烧伤、严重创伤、上运动神经元损伤、高钾血症及假性胆碱酯酶缺乏者禁用；青光眼、视网膜剥离、眼球开放性损伤患者禁用。',
'须由麻醉医师在具备气管插管和人工通气设备的条件下使用；不宜与新斯的明等抗胆碱酯酶药合用；儿童应用可能引起高钾血症性心搏骤停，宜仅用于紧急气管插管；反复或持续给药可转为Ⅱ相阻滞。',
'过量可致长时间呼吸暂停，应维持人工通气直至自主呼吸恢复；Ⅱ相阻滞时方可考虑使用抗胆碱酯酶药拮抗。',
'孕妇用药应权衡利弊（妊娠C类），剖宫产中可使用，但孕妇血浆假性胆碱酯酶活性降低，作用可延长。哺乳期妇女用药应权衡利弊。',
'儿童静脉注射1～2mg/kg；儿童常规选择性手术不宜使用，主要用于紧急气管插管，注意高钾血症及心动过缓。',
'老年人用药应注意心律失常和高钾血症。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010303', 205);

-- 206 芬太尼
INSERT INTO XYIndex (ID, GenericName) VALUES (206, '芬太尼');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (206, '芬太尼', 'ftn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (206,
'化学药品说明书（麻醉药品）',
'枸橼酸芬太尼注射液：1ml:0.05mg、2ml:0.1mg（按芬太尼计）' || CHAR(13) || CHAR(10) || '芬太尼透皮贴剂（按释放速率标示）：12μg/h（含芬太尼2.1mg）、25μg/h（4.2mg）、50μg/h（8.4mg）、75μg/h（12.6mg）、100μg/h（16.8mg）；储库型贴剂25μg/h（2.5mg）、50μg/h（5mg）、75μg/h（7.5mg）、100μg/h（10mg）。同一释放速率的不同产品芬太尼含量可不同，剂量以释放速率计',
'注射液为无色澄明液体；贴剂为透明或半透明的矩形贴片。',
'主要成分为枸橼酸芬太尼（贴剂为芬太尼），为强效合成阿片类镇痛药。',
'μ阿片受体激动剂，镇痛效力约为吗啡的80～100倍，起效快、作用时间短；可产生呼吸抑制、镇静、缩瞳及胸壁肌肉强直；依赖性较吗啡弱。属麻醉药品管理。',
'静脉注射后1～2分钟起效，作用持续约30～60分钟；脂溶性高，易透过血脑屏障，血浆蛋白结合率约80%；在肝内经CYP3A4代谢，消除半衰期约3～4小时。透皮贴剂首次使用后12～24小时血药浓度逐渐升高并趋于稳定，每贴可维持72小时。',
'注射液用于麻醉前、中、后的镇静与镇痛，以及与全麻药、局麻药合用的复合麻醉；透皮贴剂用于需持续使用阿片类镇痛药的中、重度慢性疼痛（如癌痛），限于已耐受阿片类药物的患者。',
'注射：麻醉前给药0.05～0.1mg，术前30～60分钟肌内注射；诱导时静脉注射0.05～0.1mg，每2～3分钟重复直至达到要求；全麻维持按手术需要追加。透皮贴剂：贴于躯干或上臂平整、无毛、无破损皮肤，每72小时更换1次。剂量以释放速率（μg/h）计，根据先前阿片类用量换算：口服吗啡一日60～134mg约相当于25μg/h，135～224mg约相当于50μg/h，以此类推；首贴后12～24小时血药浓度才逐渐升高，此期间应以原镇痛药或短效阿片类补充镇痛；首次调整剂量不早于首贴后3日，此后调整间隔不短于6日，每次增加12～25μg/h。未耐受阿片类者不得使用。',
'呼吸抑制（剂量相关，可延迟出现）、眩晕、嗜睡、恶心、呕吐、便秘、出汗、瘙痒；快速静脉注射可致胸壁肌肉强直；心动过缓；长期使用可产生耐受性和依赖性。',
'对本品或其他阿片类药物过敏者禁用；支气管哮喘、呼吸抑制、重症肌无力患者禁用；禁止与单胺氧化酶抑制剂合用（停用14日内亦禁用）；透皮贴剂禁用于急性或术后疼痛及未耐受阿片类的患者。',
'本品为麻醉药品，须严格按国家麻醉药品管理规定使用和保管；注射剂须由具备复苏条件的医师使用；与其他中枢抑制药、CYP3A4抑制剂合用可加重呼吸抑制；颅脑损伤、颅内压增高、慢性阻塞性肺疾病、心动过缓、肝肾功能不全者慎用。贴剂部位避免热源（热敷、电热毯），发热时吸收增加；用过的贴剂应对折后妥善处置，防止儿童接触。',
'过量主要表现为呼吸抑制、昏迷、针尖样瞳孔，可伴肌肉强直。应保持呼吸道通畅、人工通气，用纳洛酮拮抗（作用时间短，需重复给药），肌肉强直可用肌松药处理；贴剂过量应立即去除贴剂。',
'可透过胎盘，孕妇用药应权衡利弊，分娩时使用可致新生儿呼吸抑制。可分泌入乳汁，哺乳期妇女不宜使用。',
'2～12岁儿童麻醉中用量按体重0.002～0.003mg/kg计算；2岁以下儿童用药安全性尚未确立。透皮贴剂仅用于2岁以上已耐受阿片类的儿童。',
'老年人对本品敏感，清除减慢，应减量并密切监测呼吸。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010401', 206);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010303', 206);

-- 207 哌替啶
INSERT INTO XYIndex (ID, GenericName) VALUES (207, '哌替啶');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (207, '哌替啶', 'ptd');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (207,
'化学药品说明书（麻醉药品）',
'盐酸哌替啶注射液：1ml:50mg、2ml:100mg' || CHAR(13) || CHAR(10) || '片剂：25mg、50mg',
'注射液为无色澄明液体；片剂为白色片。',
'主要成分为盐酸哌替啶，为人工合成阿片类镇痛药。',
'μ阿片受体激动剂，镇痛效力约为吗啡的1/10～1/8，作用时间较短（2～4小时）；有镇静作用，呼吸抑制作用较吗啡稍弱；可兴奋平滑肌，但对胆道、支气管平滑肌作用弱于吗啡，不引起便秘；不宜作长期镇痛。属麻醉药品管理。',
'口服生物利用度约50%，肌内注射后10分钟起效；在肝内代谢为去甲哌替啶（有中枢兴奋作用，可致惊厥），消除半衰期约3～4小时，去甲哌替啶半衰期15～30小时，肾功能不全时易蓄积。',
'各种剧痛，如创伤性疼痛、手术后疼痛、内脏绞痛（需与阿托品合用）；麻醉前给药；与氯丙嗪、异丙嗪组成人工冬眠合剂；分娩止痛（须监护新生儿呼吸）；心源性哮喘的辅助治疗。',
'肌内注射：成人一次25～100mg，一日100～400mg；极量一次150mg，一日600mg。静脉注射：一次0.3mg/kg。口服：一次50～100mg，一日200～400mg；极量一次150mg，一日600mg。两次用药间隔不宜少于4小时。',
'眩晕、出汗、口干、恶心、呕吐、心动过速、直立性低血压；大剂量可致呼吸抑制；代谢物蓄积可致震颤、肌肉痉挛、惊厥；长期使用可产生依赖性。',
'对本品过敏者禁用；室上性心动过速、颅脑损伤、颅内占位性病变、慢性阻塞性肺疾病、支气管哮喘、严重肺功能不全者禁用；正在使用或14日内使用过单胺氧化酶抑制剂者禁用。',
'本品为麻醉药品，须严格按国家麻醉药品管理规定使用和保管；不宜用于慢性疼痛的长期治疗（癌痛亦不推荐）；肝肾功能不全、甲状腺功能减退、肾上腺皮质功能减退、前列腺增生者慎用；不宜皮下注射（刺激性强）。',
'过量可致呼吸抑制、昏迷、瞳孔缩小（去甲哌替啶蓄积时可见瞳孔散大、惊厥）。应人工通气，用纳洛酮拮抗呼吸抑制；惊厥可用巴比妥类或地西泮处理，纳洛酮对惊厥无效。',
'可透过胎盘，分娩时使用可致新生儿呼吸抑制，产前4小时内不宜使用；孕妇长期使用可致新生儿戒断症状。可分泌入乳汁，哺乳期妇女不宜使用。',
'1岁以下婴儿一般不宜应用；儿童肌内注射一次0.5～1mg/kg。',
'老年人对本品敏感，易出现呼吸抑制及代谢物蓄积，应减量慎用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010401', 207);

-- 208 布桂嗪
INSERT INTO XYIndex (ID, GenericName) VALUES (208, '布桂嗪');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (208, '布桂嗪', 'bgq');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (208,
'化学药品说明书（麻醉药品）',
'盐酸布桂嗪片：30mg、60mg' || CHAR(13) || CHAR(10) || '盐酸布桂嗪注射液：2ml:50mg、2ml:100mg',
'片剂为白色片或糖衣片；注射液为无色澄明液体。',
'主要成分为盐酸布桂嗪（强痛定），为中等强度的阿片类镇痛药。',
'速效镇痛药，镇痛强度约为吗啡的1/3，对皮肤、黏膜、运动器官疼痛效果较好，对内脏器官疼痛效果较差；呼吸抑制和胃肠道作用较轻；连续使用可产生耐受性和依赖性。属麻醉药品管理。',
'口服后10～30分钟起效，皮下注射后10分钟起效，作用维持3～6小时；主要在肝内代谢，经肾排泄。',
'偏头痛、三叉神经痛、牙痛、炎症性疼痛、神经痛、月经痛、关节痛、外伤性疼痛、手术后疼痛及癌症疼痛（属中等程度疼痛用药）。',
'口服：成人一次30～60mg，一日3～4次；疼痛剧烈时用量可酌增。皮下或肌内注射：成人一次50～100mg，一日1～2次。对于慢性中、重度癌痛患者，剂量可逐渐增加，首次及总量可不受常规剂量的限制。',
'少数患者可见恶心、眩晕或困倦、黄视、全身发麻感等，停药后即消失；连续使用可致耐受和成瘾。',
'对本品过敏者禁用。',
'本品为麻醉药品，须严格按国家麻醉药品管理规定使用和保管，不得滥用；连续使用可产生依赖性，应避免长期使用；用药期间不宜驾驶或操作机器。',
'过量可致呼吸抑制、嗜睡等中枢抑制症状，应对症支持治疗，可试用纳洛酮。',
'孕妇及哺乳期妇女用药的安全性尚不明确，应权衡利弊，慎用。',
'儿童口服一次1mg/kg；用药应慎重。',
'老年人应减量慎用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010401', 208);

-- 209 新斯的明
INSERT INTO XYIndex (ID, GenericName) VALUES (209, '新斯的明');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (209, '新斯的明', 'xsdm');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (209,
'化学药品说明书',
'注射液：1ml:0.5mg、2ml:1mg',
'本品为无色澄明液体。',
'主要成分为甲硫酸新斯的明，为季铵类抗胆碱酯酶药。',
'可逆性抑制胆碱酯酶，使乙酰胆碱在突触间隙积聚而呈拟胆碱作用；并能直接激动骨骼肌运动终板上的N2受体，对骨骼肌兴奋作用最强，对胃肠道和膀胱平滑肌兴奋作用较强，对腺体、眼、心血管及支气管作用较弱。',
'注射后吸收良好，肌内注射后10～30分钟起效，维持2～4小时；为季铵化合物，不易透过血脑屏障；在血浆中被胆碱酯酶水解并在肝内代谢，消除半衰期约1～1.5小时。',
'重症肌无力；手术后功能性肠胀气及尿潴留；非去极化型肌松药的拮抗。',
'皮下或肌内注射：一次0.25～1mg，一日1～3次；极量一次1mg，一日5mg。拮抗非去极化型肌松药：静脉注射0.04～0.07mg/kg（一般1～2mg），须同时或先给予阿托品0.5～1mg，总量一般不超过5mg。',
'恶心、呕吐、腹泻、腹痛、流涎、出汗、瞳孔缩小；心动过缓；大剂量可致肌束颤动、肌无力加重（胆碱能危象）、支气管痉挛；偶见过敏反应。',
'对本品过敏者禁用；癫痫、心绞痛、室性心动过速、机械性肠梗阻或尿路梗阻及支气管哮喘患者禁用。',
'甲状腺功能亢进、帕金森病、心律失常、窦性心动过缓、血压下降、迷走神经张力升高、消化性溃疡患者慎用；用于拮抗肌松药时须合用阿托品；重症肌无力患者用药应个体化，注意区分肌无力危象与胆碱能危象。',
'过量可致胆碱能危象：大量出汗、流涎、心动过缓、肌束颤动、肌无力加重、呼吸困难。应立即停药，静脉注射阿托品，并维持呼吸。',
'孕妇用药应权衡利弊（妊娠C类）。哺乳期妇女用药应权衡利弊。',
'儿童重症肌无力肌内注射一次0.01～0.04mg/kg，每2～3小时1次；拮抗肌松药一次0.02～0.04mg/kg，合用阿托品。',
'老年人应注意心动过缓和心律失常，慎用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010502', 209);

-- 210 溴吡斯的明
INSERT INTO XYIndex (ID, GenericName) VALUES (210, '溴吡斯的明');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (210, '溴吡斯的明', 'xbsdm');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (210,
'化学药品说明书',
'片剂：60mg',
'本品为白色片或糖衣片。',
'主要成分为溴吡斯的明，为季铵类抗胆碱酯酶药。',
'可逆性胆碱酯酶抑制剂，作用与新斯的明相似但较弱，起效缓慢，作用时间较长；对骨骼肌作用较强，毒蕈碱样不良反应较轻。',
'口服吸收差，生物利用度约10%～20%；口服后30～60分钟起效，作用持续3～6小时；不易透过血脑屏障，主要经肾排泄，消除半衰期约3～4小时。',
'重症肌无力；手术后功能性肠胀气及尿潴留。',
'口服。成人一般一次60～120mg，每3～4小时1次，剂量根据症状个体化调整；一日总量一般不超过720mg。',
'腹痛、腹泻、恶心、呕吐、流涎、出汗、瞳孔缩小、心动过缓；大剂量可致肌束颤动及胆碱能危象。',
'对本品过敏者禁用；心绞痛、支气管哮喘、机械性肠梗阻及尿路梗阻患者禁用。',
'心律失常、房室传导阻滞、术后肺不张或肺炎、消化性溃疡、癫痫、甲状腺功能亢进者慎用；剂量应个体化，注意鉴别肌无力危象与胆碱能危象。',
'过量可致胆碱能危象，应停药并静脉注射阿托品，维持呼吸功能。',
'孕妇用药应权衡利弊（妊娠C类）。可少量分泌入乳汁，哺乳期妇女慎用。',
'儿童剂量按体重计算，一日7mg/kg，分5～6次服用，应在医师指导下个体化调整。',
'老年人应减量，注意心动过缓。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010502', 210);
