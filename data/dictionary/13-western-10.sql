-- Western drugs, IDs 361 to 374: biological products, diagnostic agents and dermatological preparations.
-- Each drug has one row in XYIndex, druginfo and XYDetail, and one or more rows in
-- CategoryLink (codes of the western tree).

-- 361 破伤风抗毒素
INSERT INTO XYIndex (ID, GenericName) VALUES (361, '破伤风抗毒素');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (361, '破伤风抗毒素', 'psfkds');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (361,
'生物制品说明书',
'注射液：1500IU/支、10000IU/支',
'本品为无色或淡黄色的澄明液体，久置可析出少量能摇散的沉淀。',
'主要成分为破伤风抗毒素，由破伤风类毒素免疫马所得的血浆经胃酶消化后纯化制成的液体抗毒素球蛋白制剂。',
'含特异性抗体，能中和游离的破伤风毒素，用于破伤风的被动免疫预防和治疗；对已与神经组织结合的毒素无中和作用，故须尽早使用。',
'肌内或皮下注射后缓慢吸收，被动免疫作用可维持约10日左右；静脉注射起效快。',
'预防和治疗破伤风。已出现破伤风或其可疑症状时，应在进行外科处理及其他疗法的同时及时使用抗毒素治疗；开放性外伤（特别是创口深、污染严重者）有感染破伤风危险时，应及时进行预防。',
'用前必须做皮肤过敏试验。预防：一次皮下或肌内注射1500～3000IU，儿童与成人用量相同；伤势严重者可增加用量1～2倍，经5～6日如破伤风感染危险未消除，应重复注射。治疗：第1次肌内或静脉注射5万～20万IU，儿童与成人用量相同，以后视病情决定注射剂量与间隔时间，同时还可将适量的抗毒素注射于伤口周围组织中；新生儿破伤风24小时内分次肌内或静脉注射2万～10万IU。皮试阳性者须采用脱敏注射法。',
'过敏性休克（可在注射中或注射后数分钟至数十分钟内突然发生，表现为沉郁或烦躁、面色苍白或潮红、胸闷、气喘、出冷汗、恶心、脉搏细速、血压下降，重者神志昏迷虚脱）；血清病（注射后7～14日发生，表现为荨麻疹、发热、淋巴结肿大、局部浮肿，偶有蛋白尿、关节痛等）。',
'对马血清制品有严重过敏史者应避免使用，如必须使用应采用脱敏注射并做好抢救准备。',
'注射前必须详细询问过敏史并做皮肤过敏试验；皮试阳性者须采用脱敏注射；每次注射须保存详细记录；注射时须备有肾上腺素等抢救药品，注射后观察至少30分钟；静脉注射应缓慢；制品混浊、有摇不散的沉淀或异物时不可使用；有条件时优先选用人破伤风免疫球蛋白。',
'尚不明确。',
'孕妇及哺乳期妇女在确有需要时可在医师指导下使用，须做皮试并注意过敏反应。',
'儿童预防及治疗用量与成人相同；新生儿破伤风24小时内分次注射2万～10万IU。',
'老年人可按成人剂量使用，注意过敏反应。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0119', 361);

-- 362 抗狂犬病血清
INSERT INTO XYIndex (ID, GenericName) VALUES (362, '抗狂犬病血清');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (362, '抗狂犬病血清', 'kkqbxq');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (362,
'生物制品说明书',
'注射液：400IU/支（2ml）、700IU/支、1000IU/支',
'本品为无色或淡黄色的澄明液体，久置可析出少量能摇散的沉淀。',
'主要成分为抗狂犬病马血清，由狂犬病固定毒免疫马所得的血浆经胃酶消化后纯化制成的液体抗狂犬病球蛋白制剂。',
'含特异性抗狂犬病病毒抗体，可中和狂犬病病毒，在疫苗诱导主动免疫产生抗体前提供被动免疫保护。',
'局部浸润及肌内注射后，抗体缓慢进入血循环，在暴露部位局部发挥中和作用。',
'配合狂犬病疫苗对被可疑狂犬或其他狂犬病动物咬伤、抓伤的Ⅲ级暴露者（如头、面、颈、手部及多部位咬伤或伤口深者）进行被动免疫。',
'用前必须做皮肤过敏试验。受伤部位应先进行彻底清创处理，然后在伤口周围及底部浸润注射本品，剩余部分肌内注射（注射部位应与疫苗注射部位分开）。按体重计算，一次注射总量为40IU/kg，一次注射完毕，特别严重者可酌情增至80～100IU/kg，在1～2日内分数次注射。注射本品后须同时或立即接种狂犬病疫苗（全程）。',
'过敏性休克；血清病（注射后7～14日出现荨麻疹、发热、淋巴结肿大、关节痛等）；注射部位疼痛、红肿。',
'对马血清制品有严重过敏史者应避免使用，必须使用时应采用脱敏注射，并优先考虑人狂犬病免疫球蛋白。',
'注射前必须做皮肤过敏试验，皮试阳性者采用脱敏注射法；备好肾上腺素等抢救药品，注射后观察至少30分钟；本品应与狂犬病疫苗联合使用，但两者不可在同一部位注射，也不可用同一注射器；剂量不宜超过规定，以免干扰疫苗的主动免疫效果；有条件时优先选用人狂犬病免疫球蛋白。',
'剂量过大可抑制狂犬病疫苗的主动免疫应答，应严格按体重计算剂量。',
'狂犬病为致死性疾病，孕妇及哺乳期妇女暴露后应按规定使用，不因妊娠或哺乳而延误。',
'儿童用量按体重计算，与成人相同（40IU/kg）。',
'老年人可按成人剂量使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0119', 362);

-- 363 抗蝮蛇毒血清
INSERT INTO XYIndex (ID, GenericName) VALUES (363, '抗蝮蛇毒血清');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (363, '抗蝮蛇毒血清', 'kfsdxq');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (363,
'生物制品说明书',
'注射液：6000U/支（10ml）',
'本品为无色或淡黄色的澄明液体，久置可析出少量能摇散的沉淀。',
'主要成分为抗蝮蛇毒血清，由蝮蛇毒或脱毒蝮蛇毒免疫马所得的血浆经胃酶消化后纯化制成的液体抗蝮蛇毒球蛋白制剂。',
'含特异性抗体，能中和蝮蛇蛇毒，减轻蛇毒对神经、血液及组织的损害；对其他毒蛇（如竹叶青、烙铁头）咬伤也有一定的交叉保护作用。',
'静脉注射后迅速分布，中和血循环中的蛇毒。',
'蝮蛇咬伤；亦可用于竹叶青、烙铁头等蛇咬伤的治疗（交叉保护）。',
'用前必须做皮肤过敏试验。通常采用静脉注射，也可肌内或皮下注射。一次用量6000U（1支），以0.9%氯化钠注射液或25%葡萄糖注射液稀释1倍，缓慢静脉注射（不超过每分钟4ml）；重症者可酌情增加剂量。儿童与成人用量相同，不得减少。',
'过敏性休克；血清病（注射后7～14日出现荨麻疹、发热、淋巴结肿大、关节痛等）。',
'对马血清制品有严重过敏史者应避免使用，确需使用时采用脱敏注射并做好抢救准备。',
'注射前必须详细询问过敏史并做皮肤过敏试验，皮试阳性者采用脱敏注射；备好肾上腺素、糖皮质激素等抢救药品；应尽早使用；同时进行伤口清创、抗感染及破伤风预防等综合治疗。',
'尚不明确。',
'蛇咬伤危及生命，孕妇及哺乳期妇女应按规定使用。',
'儿童用量与成人相同，不得减少。',
'老年人用量与成人相同，注意过敏反应。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0119', 363);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011806', 363);

-- 364 泛影葡胺
INSERT INTO XYIndex (ID, GenericName) VALUES (364, '泛影葡胺');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (364, '泛影葡胺', 'fypa');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (364,
'化学药品说明书',
'注射液：20ml:12g（60%）、20ml:15.2g（76%）',
'本品为无色至淡黄色的澄明液体。',
'主要成分为泛影葡胺（泛影酸葡甲胺），为离子型单体碘造影剂。',
'含碘的高渗离子型造影剂，碘原子能吸收X射线，使所充盈的血管、器官或腔道显影。',
'血管内注射后迅速分布于细胞外液，不与血浆蛋白明显结合，消除半衰期约1～2小时，几乎全部以原形经肾小球滤过排泄；口服或经胃肠道给药几乎不吸收。',
'泌尿系统造影（排泄性尿路造影、逆行肾盂造影）；心血管造影；脑血管造影；周围血管造影；子宫输卵管造影；关节腔造影；胃肠道造影（口服或灌肠）；CT增强扫描。',
'用前须做碘过敏试验（按规定）。排泄性尿路造影：成人静脉注射76%溶液20～40ml；逆行肾盂造影：用12.5%～30%溶液，每侧5～10ml；其他造影检查按部位和检查方法确定剂量和浓度。胃肠道造影：口服或灌肠，剂量按检查要求。',
'常见发热感、恶心、呕吐、荨麻疹、潮红；可致过敏样反应（喉头水肿、支气管痉挛、低血压、休克），严重者可致死；造影剂肾病（尤其肾功能不全、糖尿病、脱水者）；血管内注射可致血管疼痛、静脉炎；迟发性皮肤反应。',
'对碘过敏者禁用；严重甲状腺功能亢进者禁用；严重心、肝、肾功能不全者禁用；活动性结核患者禁用；不可用于椎管内（鞘内）造影。',
'用前详细询问过敏史，备好抢救药品和设备，注射后观察至少30分钟；检查前后充分水化；正在使用二甲双胍的肾功能不全患者应暂停二甲双胍；骨髓瘤、镰状细胞病、嗜铬细胞瘤、癫痫患者慎用；可干扰甲状腺功能检查结果；高渗造影剂不良反应较非离子型多，高危患者宜改用非离子型造影剂。',
'过量可致肾功能损害、电解质紊乱和心血管反应，应对症支持治疗，必要时血液透析清除。',
'孕妇用药应权衡利弊，可能影响胎儿甲状腺功能。少量分泌入乳汁，一般无需停止哺乳。',
'儿童剂量按体重计算，新生儿及婴儿应慎用，注意水化并监测甲状腺功能。',
'老年人肾功能减退，造影剂肾病风险增加，应充分水化并使用最低有效剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012001', 364);

-- 365 碘海醇
INSERT INTO XYIndex (ID, GenericName) VALUES (365, '碘海醇');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (365, '碘海醇', 'dhc');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (365,
'化学药品说明书',
'注射液：20ml、50ml、100ml（每1ml含碘240mg、300mg或350mg）',
'本品为无色至淡黄色的澄明液体。',
'主要成分为碘海醇，为非离子型单体碘造影剂。',
'非离子型低渗碘造影剂，碘原子吸收X射线使血管、器官或腔隙显影；渗透压较离子型造影剂低，不良反应较少。',
'血管内注射后迅速分布于细胞外液，几乎不与血浆蛋白结合，不被代谢，消除半衰期约2小时，24小时内约90%以原形经肾排泄。',
'血管造影（心血管、脑血管、周围血管、数字减影血管造影）；CT增强扫描；尿路造影；椎管内造影（脊髓造影，限于相应浓度）；关节腔造影、内镜逆行胰胆管造影（ERCP）、子宫输卵管造影、胃肠道造影等。',
'剂量根据检查部位、方法和患者情况而定。成人CT增强扫描一般静脉注射100～200ml（300mgI/ml）；排泄性尿路造影40～80ml（300mgI/ml或350mgI/ml）；椎管内造影须使用专用浓度，剂量按说明书。注射前应将造影剂加温至体温。',
'发热感、轻度疼痛、恶心、呕吐、荨麻疹、瘙痒；偶见过敏样反应（支气管痉挛、喉头水肿、低血压、休克）；造影剂肾病；迟发性皮肤反应；甲状腺功能异常；椎管内给药可致头痛、恶心、癫痫发作。',
'对碘海醇或碘造影剂有严重过敏史者禁用；明显的甲状腺功能亢进者禁用。',
'用前详细询问过敏史，备好抢救药品和设备，注射后观察至少30分钟；检查前后充分水化；肾功能不全者使用前评估肾功能；使用二甲双胍者在检查时和检查后48小时内暂停二甲双胍（肾功能不全时）；有癫痫史者行椎管内造影时慎用；可干扰甲状腺功能检查；骨髓瘤、严重心血管疾病、嗜铬细胞瘤患者慎用。',
'过量可致肾功能损害及电解质紊乱，应维持水电解质平衡，必要时血液透析清除。',
'孕妇应尽量避免X线检查，确需使用时权衡利弊。少量分泌入乳汁，一般无需停止哺乳。',
'儿童剂量按体重和检查部位确定，1岁以下婴儿尤其新生儿易发生电解质紊乱和血流动力学改变，应慎用；用药后监测甲状腺功能（新生儿）。',
'老年人应充分水化并监测肾功能。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012001', 365);

-- 366 硫酸钡
INSERT INTO XYIndex (ID, GenericName) VALUES (366, '硫酸钡');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (366, '硫酸钡', 'lsb');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (366,
'化学药品说明书',
'干混悬剂：200g、250g（Ⅰ型、Ⅱ型）',
'本品为白色疏松细粉。',
'主要成分为医用硫酸钡。',
'硫酸钡原子序数高，不易被X射线穿透，在胃肠道内形成良好对比，使消化道显影；不溶于水和酸，不被胃肠道吸收。',
'口服或灌肠后不被吸收，以原形随粪便排出。',
'食管、胃、小肠、结肠等消化道X线造影检查（口服或灌肠），包括单对比和气钡双重对比造影。',
'临用前加水调成适当浓度的混悬液。食管造影：口服浓稠混悬液适量；胃及十二指肠造影：口服一次约150～250ml（按检查方式调配）；结肠造影：灌肠，一次约800～1000ml。具体用量和浓度按检查要求确定。',
'常见便秘；偶见腹痛、腹泻、恶心；罕见过敏反应；误吸可致吸入性肺炎；消化道穿孔时钡剂进入腹腔可致严重腹膜炎、肉芽肿。',
'急性胃肠道穿孔或怀疑穿孔者禁用；食管气管瘘者禁用（口服）；完全性肠梗阻者禁用；急性胃肠道出血者禁用；结肠坏死、中毒性巨结肠者禁用（灌肠）；对本品过敏者禁用。',
'检查后多饮水，必要时服用轻泻剂，以防钡剂便秘或粪石形成；吞咽困难者注意误吸；怀疑消化道穿孔时改用水溶性碘造影剂；近期行活检者灌肠检查慎重。',
'过量可致便秘及肠梗阻，应给予泻剂或灌肠。',
'孕妇应避免X线检查，确需时权衡利弊。不被吸收，哺乳期妇女可使用。',
'儿童用量按年龄和检查要求减少，注意误吸和便秘。',
'老年人检查后应注意排钡，防止便秘或粪石性肠梗阻。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012001', 366);

-- 367 结核菌素纯蛋白衍生物
INSERT INTO XYIndex (ID, GenericName) VALUES (367, '结核菌素纯蛋白衍生物');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (367, '结核菌素纯蛋白衍生物', 'jhjscdbysw');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (367,
'生物制品说明书',
'注射液：1ml（50IU）、2ml（100IU），每0.1ml含5IU（TB-PPD）',
'本品为无色澄明液体。',
'主要成分为结核菌素纯蛋白衍生物（TB-PPD），由结核分枝杆菌培养物提取纯化制成。',
'已受结核分枝杆菌感染或接种过卡介苗者，皮内注射本品后，致敏T淋巴细胞与抗原结合，释放淋巴因子，在注射局部形成迟发型超敏反应（红肿硬结），据此判断是否存在结核感染或卡介苗接种后的免疫反应。',
'皮内注射后在局部发挥作用，48～72小时反应达高峰。',
'结核病的临床辅助诊断；卡介苗接种对象的选择及卡介苗接种后机体免疫反应的监测；结核感染的流行病学调查。',
'于前臂掌侧皮内注射0.1ml（5IU），注射后48～72小时观察结果。以局部硬结的横径和纵径的平均值判定：硬结平均直径小于5mm为阴性，5～9mm为一般阳性，10～14mm为中度阳性，15mm及以上或局部出现双圈、水疱、坏死、淋巴管炎者为强阳性。',
'注射局部红肿、硬结、瘙痒；强阳性者局部可出现水疱、溃烂、淋巴管炎；偶见发热、全身不适；罕见过敏反应。',
'患急性传染病（如麻疹、百日咳、流行性感冒、肺炎等）、急性眼结膜炎、急性中耳炎、广泛性皮肤病者及过敏体质者暂不宜使用。',
'必须皮内注射，不可皮下注射；注射器专用；注射后观察局部反应；免疫功能低下（如HIV感染、使用免疫抑制剂）、营养不良、重症结核者可出现假阴性；近期接种活疫苗可影响结果，宜间隔一段时间；强阳性反应局部可冷敷，水疱破溃时防止感染。',
'尚不明确。',
'孕妇及哺乳期妇女可按规定使用。',
'儿童用法用量同成人。',
'老年人可按成人剂量使用，反应可能减弱。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012002', 367);

-- 368 莫匹罗星
INSERT INTO XYIndex (ID, GenericName) VALUES (368, '莫匹罗星');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (368, '莫匹罗星', 'mplx');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (368,
'化学药品说明书',
'软膏：2%（5g、10g、15g）',
'本品为白色至类白色软膏。',
'主要成分为莫匹罗星，为局部外用抗生素，以聚乙二醇为基质。',
'可逆性结合细菌异亮氨酰-tRNA合成酶，抑制细菌蛋白质合成；对金黄色葡萄球菌（包括耐甲氧西林株）、表皮葡萄球菌、化脓性链球菌等革兰阳性球菌作用强，对部分革兰阴性菌亦有作用；与其他抗生素无交叉耐药。',
'外用后全身吸收极少，吸收部分迅速代谢为无活性的单酸，经肾排泄。',
'革兰阳性球菌引起的皮肤感染，如脓疱病、疖肿、毛囊炎等原发性皮肤感染，及湿疹合并感染、溃疡合并感染、创伤合并感染等继发性皮肤感染。',
'外用。局部涂于患处，必要时患处可用敷料包扎或敷盖，一日3次，5日为一疗程，必要时可重复一疗程。',
'局部偶见烧灼感、刺痛、瘙痒、红斑、干燥；罕见皮肤过敏反应及全身过敏反应。',
'对莫匹罗星或其他含聚乙二醇软膏过敏者禁用。',
'仅供皮肤外用，勿用于眼、鼻腔内（鼻用须使用专用制剂）；中、重度肾功能损害者慎用（聚乙二醇可吸收蓄积，尤其大面积使用时）；避免长期使用以免耐药；出现过敏或局部刺激时停药。',
'尚不明确。',
'孕妇慎用。哺乳期妇女慎用，涂于乳头时应在哺乳前洗净。',
'儿童用法同成人。',
'老年人可按成人用法使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012101', 368);

-- 369 咪康唑
INSERT INTO XYIndex (ID, GenericName) VALUES (369, '咪康唑');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (369, '咪康唑', 'mkz');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (369,
'化学药品说明书',
'硝酸咪康唑乳膏：2%（10g、15g）' || CHAR(13) || CHAR(10) || '硝酸咪康唑栓：0.2g、0.4g' || CHAR(13) || CHAR(10) || '硝酸咪康唑阴道软胶囊：0.4g',
'乳膏为白色乳膏；栓剂为白色或类白色栓。',
'主要成分为硝酸咪康唑，为咪唑类广谱抗真菌药。',
'抑制真菌细胞膜麦角固醇的合成，使细胞膜通透性改变而致真菌死亡；对皮肤癣菌、念珠菌等有抗菌作用，对某些革兰阳性球菌亦有一定作用。',
'外用或阴道给药后全身吸收很少（阴道给药约1.3%吸收），吸收部分在肝内代谢。',
'乳膏：由皮肤癣菌、念珠菌引起的皮肤感染，如体股癣、手足癣、花斑癣、头癣、须癣、甲沟炎、念珠菌性皮炎等。栓剂及阴道软胶囊：念珠菌性外阴阴道病（外阴阴道念珠菌病）。',
'乳膏：外用，涂于患处，一日2次，症状消失后（通常需2～5周）应继续用药10日，以防复发。阴道栓：每晚1次，一次0.2g，连用7日；或一次0.4g，连用3日；放入阴道深处。',
'偶见局部过敏反应，如皮疹、发红、水疱、烧灼感、瘙痒；阴道给药偶见局部刺激、烧灼感。',
'对本品或其他咪唑类药物过敏者禁用。',
'避免接触眼睛和其他黏膜；用药部位如有烧灼感、红肿等情况应停药并洗净；阴道给药期间避免性生活或同时治疗性伴侣，经期停用；与华法林合用（尤其阴道给药）可能增强抗凝作用，应监测INR。',
'尚不明确。',
'孕妇妊娠前3个月慎用阴道制剂，其余时期可在医师指导下使用。哺乳期妇女可在医师指导下使用。',
'儿童外用乳膏用法同成人；阴道制剂不适用于儿童。',
'老年人可按成人用法使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012101', 369);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012402', 369);

-- 370 水杨酸
INSERT INTO XYIndex (ID, GenericName) VALUES (370, '水杨酸');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (370, '水杨酸', 'sys');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (370,
'化学药品说明书',
'软膏：2%、5%（10g、20g）',
'本品为淡黄色至黄色软膏。',
'主要成分为水杨酸。',
'低浓度（1%～3%）有角质促成和止痒作用；高浓度（5%～10%）有角质溶解作用，能使角质层中连接鳞屑的细胞间黏合质溶解；并有抗真菌作用。',
'外用可经皮肤吸收，大面积、长期或在破损皮肤上使用时吸收增加，可致全身毒性。',
'头癣、足癣及局部角质增生（如胼胝、鸡眼、疣）；寻常型银屑病、脂溢性皮炎、皮肤浅部真菌病。',
'外用。取适量涂于患处，一日1～2次；用于角质增生可封包。',
'可有刺激感、烧灼感、接触性皮炎；长期大面积使用可致水杨酸中毒（耳鸣、头晕、恶心、呕吐、呼吸加快）。',
'对本品过敏者禁用。',
'糖尿病、四肢周围血管疾病患者慎用于足部（可致急性炎症或溃疡）；避免接触眼睛和其他黏膜（如口、鼻）；不宜长期大面积使用，尤其儿童；不可用于破溃的皮肤及有炎症或感染的皮肤；不宜与其他外用药物同时使用。',
'大面积或长期使用可致水杨酸中毒，应停药、清洗皮肤并对症处理。',
'孕妇及哺乳期妇女慎用，避免大面积使用。',
'儿童不宜大面积使用，以免吸收中毒；2岁以下婴幼儿避免使用。',
'老年人可按成人用法使用，糖尿病及周围血管病者避免用于足部。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012102', 370);

-- 371 尿素
INSERT INTO XYIndex (ID, GenericName) VALUES (371, '尿素');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (371, '尿素', 'ns');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (371,
'化学药品说明书',
'软膏：10%、20%（10g）' || CHAR(13) || CHAR(10) || '乳膏：10%、20%（10g、20g）',
'本品为白色软膏或乳膏。',
'主要成分为尿素。',
'使角蛋白溶解变性，增加蛋白质的水合作用，使皮肤角质软化、保湿，从而防止皮肤干裂；高浓度有角质溶解作用。',
'外用局部作用，经皮吸收少。',
'手足皲裂、角化型手足癣所引起的皲裂；鱼鳞病；皮肤干燥、毛周角化症。',
'外用。涂于患处，一日1～3次。',
'偶见皮肤刺激和过敏反应，如烧灼感、刺痛、瘙痒、红斑。',
'对本品过敏者禁用。',
'避免接触眼睛和其他黏膜（如口、鼻）；不宜用于破溃、糜烂、渗出的皮肤；用药部位如有烧灼感、红肿等情况应停药并洗净。',
'尚不明确。',
'孕妇及哺乳期妇女可在医师指导下使用。',
'儿童用法同成人，应在成人监护下使用。',
'老年人可按成人用法使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012102', 371);

-- 372 糠酸莫米松
INSERT INTO XYIndex (ID, GenericName) VALUES (372, '糠酸莫米松');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (372, '糠酸莫米松', 'ksmms');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (372,
'化学药品说明书',
'乳膏：0.1%（5g、10g）' || CHAR(13) || CHAR(10) || '鼻喷雾剂：每喷50μg',
'乳膏为白色乳膏；鼻喷雾剂为白色混悬液。',
'主要成分为糠酸莫米松，为强效局部用糖皮质激素。',
'局部外用糖皮质激素，具有抗炎、抗过敏、止痒及减少渗出作用；局部作用强而全身吸收少。鼻内给药可减轻鼻黏膜炎症。',
'外用完整皮肤后仅约0.7%被吸收；鼻喷雾剂全身生物利用度低于1%。',
'乳膏：对糖皮质激素有效的皮肤病，如神经性皮炎、湿疹、特应性皮炎及银屑病等引起的皮肤炎症和瘙痒。鼻喷雾剂：成人、青少年和3～11岁儿童季节性或常年性过敏性鼻炎；鼻息肉。',
'乳膏：外用，取适量涂于患处，一日1次。鼻喷雾剂：成人及12岁以上青少年每侧鼻孔2喷（每侧100μg），一日1次（总量200μg），症状控制后可减至每侧1喷；3～11岁儿童每侧1喷，一日1次。鼻息肉：18岁以上成人每侧鼻孔2喷，一日2次，症状控制后可减至一日1次。',
'乳膏：局部烧灼感、刺痛、瘙痒、皮肤萎缩、毛细血管扩张、毛囊炎、痤疮样皮疹、色素减退；长期大面积使用可致全身不良反应。鼻喷雾剂：鼻出血、咽炎、鼻腔烧灼感、头痛。',
'对糠酸莫米松或其他糖皮质激素过敏者禁用；乳膏禁用于皮肤细菌、真菌、病毒感染（如脓疱病、体癣、单纯疱疹、水痘）及酒渣鼻、口周皮炎、痤疮。',
'乳膏不宜长期大面积使用，面部、腋下、腹股沟等皮肤薄嫩部位应短期使用，不宜封包；婴幼儿慎用；鼻喷雾剂用于有未经治疗的鼻腔局部感染、近期鼻部手术或外伤者应待愈合后使用，长期使用应检查鼻黏膜；儿童长期使用应监测生长。',
'长期过量使用可致肾上腺皮质功能抑制，应逐渐停药。',
'孕妇及哺乳期妇女应避免大面积、长期使用，确需使用时在医师指导下短期使用。',
'儿童使用乳膏应短期、小面积，避免封包；鼻喷雾剂适用于3岁以上儿童。',
'老年人皮肤较薄，应短期使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012103', 372);

-- 373 炉甘石
INSERT INTO XYIndex (ID, GenericName) VALUES (373, '炉甘石');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (373, '炉甘石', 'lgs');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (373,
'化学药品说明书',
'洗剂：每100ml含炉甘石15g、氧化锌5g（100ml）',
'本品为淡粉红色混悬液，放置后能沉淀，但经振摇后仍成均匀的混悬液。',
'本品为复方制剂，每100ml含炉甘石15g、氧化锌5g，辅料为甘油。',
'炉甘石和氧化锌具有收敛、保护作用，能吸收皮肤分泌液，并有轻度的防腐、止痒作用。',
'外用局部作用，不吸收。',
'急性瘙痒性皮肤病，如湿疹（无渗出期）、痱子、荨麻疹、虫咬皮炎等。',
'局部外用，用时摇匀，取适量涂于患处，一日2～3次。',
'偶见局部刺激、皮肤干燥。',
'对本品过敏者禁用。',
'用时摇匀；避免接触眼睛和其他黏膜（如口、鼻）；不宜用于有渗出液的皮肤；用药部位如有烧灼感、红肿等情况应停药。',
'尚不明确。',
'孕妇及哺乳期妇女可在医师指导下使用。',
'儿童用法同成人，应在成人监护下使用。',
'老年人可按成人用法使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012104', 373);

-- 374 维A酸
INSERT INTO XYIndex (ID, GenericName) VALUES (374, '维A酸');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (374, '维A酸', 'was');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (374,
'化学药品说明书',
'乳膏：0.025%、0.05%、0.1%（15g）' || CHAR(13) || CHAR(10) || '片剂：10mg' || CHAR(13) || CHAR(10) || '胶囊：10mg、20mg',
'乳膏为淡黄色乳膏；胶囊内容物为黄色油状液体或粉末。',
'主要成分为维A酸（全反式维A酸，维甲酸）。',
'外用可调节表皮细胞的有丝分裂和更新，促进角质层细胞松解脱落，溶解粉刺，抗角化。口服可诱导急性早幼粒细胞白血病细胞分化成熟，使PML-RARα融合蛋白降解。',
'外用吸收少；口服吸收良好，1～2小时达血药峰浓度，消除半衰期约0.5～2小时，在肝内经CYP450代谢，连续用药可诱导自身代谢。',
'外用：寻常痤疮（尤其粉刺型）、扁平苔藓、毛发红糠疹、鱼鳞病、角化异常类皮肤病。口服：急性早幼粒细胞白血病（APL）的诱导缓解治疗（与亚砷酸或化疗联合）。',
'乳膏：外用，于睡前将药轻轻涂于患处，一日1次，避免涂于正常皮肤。口服（急性早幼粒细胞白血病）：一日45mg/m²，分2～3次服用，至完全缓解（通常30～90日）。',
'外用：局部红斑、脱屑、烧灼感、刺痛、光敏感，用药初期痤疮可暂时加重。口服：维A酸综合征（分化综合征：发热、呼吸困难、肺浸润、胸腔积液、体重增加）、头痛、颅内压增高（尤其儿童）、皮肤口唇干燥、高脂血症、肝功能异常、骨痛；强烈致畸。',
'对本品过敏者禁用；孕妇及计划妊娠的妇女禁用；哺乳期妇女禁用；乳膏禁用于急性和亚急性皮炎、湿疹类皮肤病；口服禁用于严重肝肾功能不全者。',
'育龄妇女用药前须排除妊娠，用药期间及停药后至少1个月内须严格避孕；外用避免接触眼、口、鼻黏膜，避免日光暴晒，宜夜间使用；不宜与其他角质溶解剂、过氧苯甲酰同时使用；口服期间监测血常规、血脂、肝功能，注意分化综合征，出现时给予地塞米松；不宜与四环素类合用（增加颅内压增高风险）。',
'口服过量可致头痛、恶心、呕吐、眩晕、共济失调，应对症支持治疗。',
'强烈致畸，孕妇禁用（口服为妊娠D类，严格禁止妊娠期使用）。哺乳期妇女禁用。',
'儿童外用应慎用；儿童口服治疗急性早幼粒细胞白血病时易发生颅内压增高，剂量可酌减（一日25mg/m²），须在专科医师指导下使用。',
'老年人可按成人剂量使用，注意血脂和肝功能。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012104', 374);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011505', 374);
