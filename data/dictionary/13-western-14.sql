-- Western drugs, IDs 426 to 445: common hospital anti-infectives, blood products and immunoglobulins, analgesic, hormonal, haematological and digestive drugs, loop diuretics.
-- Each drug has one row in XYIndex, druginfo and XYDetail, and one or more rows in
-- CategoryLink (codes of the western tree).

-- 426 美罗培南
INSERT INTO XYIndex (ID, GenericName) VALUES (426, '美罗培南');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (426, '美罗培南', 'mlpn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (426,
'化学药品说明书',
'注射用美罗培南：0.25g、0.5g、1.0g（按美罗培南计）',
'本品为白色至淡黄色粉末（含碳酸钠）。',
'主要成分为美罗培南（三水合物），为碳青霉烯类抗生素。',
'碳青霉烯类抗生素，与青霉素结合蛋白结合，抑制细菌细胞壁合成而杀菌；抗菌谱广，对需氧及厌氧革兰阳性菌、革兰阴性菌（包括产超广谱β-内酰胺酶的肠杆菌科细菌、铜绿假单胞菌）均有强大作用；对肾脱氢肽酶稳定，无需合用西司他丁；对耐甲氧西林葡萄球菌、嗜麦芽窄食单胞菌无效。',
'静脉给药后广泛分布于组织体液，可透过炎症脑膜；血浆蛋白结合率约2%，消除半衰期约1小时，约70%以原形经肾排泄。',
'敏感菌所致的重症感染：肺炎（包括医院获得性肺炎）、复杂性腹腔感染、复杂性尿路感染、妇科感染、复杂性皮肤软组织感染、细菌性脑膜炎、败血症；中性粒细胞减少伴发热的经验治疗。',
'静脉滴注（15～30分钟）或静脉注射（3～5分钟）。成人常用量一次0.5～1g，每8小时1次；脑膜炎一次2g，每8小时1次。肌酐清除率低于51ml/min者按说明书减量或延长给药间隔。',
'腹泻、恶心、呕吐；皮疹、瘙痒；注射部位炎症、静脉炎；头痛；氨基转移酶升高、血小板增多、嗜酸粒细胞增多；偶见抽搐、假膜性肠炎、严重皮肤反应。',
'对本品或其他碳青霉烯类过敏者禁用；对其他β-内酰胺类有严重过敏反应（如过敏性休克、严重皮肤反应）史者禁用；正在使用丙戊酸的患者禁用。',
'对青霉素类、头孢菌素类过敏者慎用；有中枢神经系统疾病或癫痫史者慎用；与丙戊酸合用可使后者血药浓度显著降低而诱发癫痫；肾功能不全者调整剂量；长期使用注意二重感染及艰难梭菌感染。',
'过量（尤其肾功能不全时）可致神经系统症状，应对症支持治疗，本品可经血液透析清除。',
'孕妇用药应权衡利弊（妊娠B类）。可分泌入乳汁，哺乳期妇女用药期间应暂停哺乳。',
'3个月以上儿童一次10～20mg/kg，每8小时1次；脑膜炎一次40mg/kg，每8小时1次；体重超过50kg者按成人剂量。3个月以下婴儿用药资料有限。',
'老年人肾功能减退，应按肌酐清除率调整剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010103', 426);

-- 427 头孢哌酮舒巴坦
INSERT INTO XYIndex (ID, GenericName) VALUES (427, '头孢哌酮舒巴坦');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (427, '头孢哌酮舒巴坦', 'tbptsbt');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (427,
'化学药品说明书',
'注射用头孢哌酮钠舒巴坦钠：1.0g（头孢哌酮0.5g、舒巴坦0.5g）、1.5g（1.0g:0.5g，2:1）、2.0g（1.0g:1.0g）',
'本品为白色至类白色粉末或疏松块状物。',
'本品为复方制剂，主要成分为头孢哌酮钠和舒巴坦钠。',
'头孢哌酮为第三代头孢菌素，对铜绿假单胞菌有一定作用；舒巴坦为β-内酰胺酶抑制剂，并对不动杆菌属有抗菌活性。两者合用对产β-内酰胺酶的肠杆菌科细菌、铜绿假单胞菌、鲍曼不动杆菌及脆弱拟杆菌等厌氧菌有良好作用。',
'静脉给药后两成分分布广泛；头孢哌酮主要经胆汁排泄（胆汁浓度高），消除半衰期约1.7小时；舒巴坦主要经肾排泄，半衰期约1小时。',
'敏感菌所致的呼吸道感染、泌尿道感染、腹膜炎、胆囊炎、胆管炎及其他腹腔感染、败血症、脑膜炎、皮肤软组织感染、骨骼和关节感染、盆腔炎及其他生殖系统感染。',
'静脉滴注或静脉注射。成人一日2～4g（1:1制剂，即头孢哌酮1～2g），分2次（每12小时1次）给药；严重感染一日可增至8g（1:1制剂）或12g（2:1制剂），舒巴坦一日最大剂量不超过4g。肾功能明显减退者舒巴坦清除减少，应调整剂量。',
'腹泻、稀便最常见；皮疹、药物热等过敏反应；低凝血酶原血症及出血（与头孢哌酮的N-甲基硫代四氮唑侧链有关，维生素K缺乏者易发生）；氨基转移酶升高；中性粒细胞减少；静脉炎。',
'对青霉素类、舒巴坦、头孢哌酮及其他头孢菌素类过敏者禁用。',
'用药期间及停药后5日内禁止饮酒及含乙醇的饮料或药物（可致双硫仑样反应）；长期使用或营养不良、维生素K缺乏者应监测凝血酶原时间，必要时补充维生素K；严重胆道梗阻、严重肝病者应调整剂量；与氨基糖苷类不可直接混合。',
'过量可致神经系统症状及出血倾向，应对症支持治疗，可经血液透析清除部分药物。',
'孕妇用药应权衡利弊（妊娠B类）。少量分泌入乳汁，哺乳期妇女用药应暂停哺乳。',
'儿童常用量一日40～80mg/kg（1:1制剂），分2～4次给药；严重感染可增至一日160mg/kg；新生儿用药应慎重，并注意出血倾向。',
'老年人应注意出血倾向及肝肾功能，必要时调整剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010102', 427);

-- 428 伏立康唑
INSERT INTO XYIndex (ID, GenericName) VALUES (428, '伏立康唑');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (428, '伏立康唑', 'flkz');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (428,
'化学药品说明书',
'片剂：50mg、200mg' || CHAR(13) || CHAR(10) || '注射用伏立康唑：200mg',
'片剂为薄膜衣片；注射用粉末为白色冻干块状物或粉末（含磺丁基醚β-环糊精钠）。',
'主要成分为伏立康唑，为三唑类广谱抗真菌药。',
'抑制真菌细胞色素P450依赖的14α-甾醇去甲基化酶，阻断麦角固醇合成；对曲霉属有杀菌作用，对念珠菌属（包括耐氟康唑的克柔念珠菌、光滑念珠菌）、足放线病菌属、镰刀菌属等有抗菌活性。',
'口服生物利用度约96%，空腹服用吸收好，1～2小时达血药峰浓度；呈非线性药代动力学，经CYP2C19、CYP2C9、CYP3A4代谢，CYP2C19基因多态性显著影响血药浓度；主要以代谢物经肾排泄。',
'侵袭性曲霉病；非中性粒细胞减少患者的念珠菌血症；对氟康唑耐药的严重侵袭性念珠菌感染（包括克柔念珠菌）；足放线病菌属和镰刀菌属引起的严重感染；免疫缺陷患者进展性、可能威胁生命的真菌感染。',
'静脉滴注：负荷剂量第1个24小时一次6mg/kg，每12小时1次；维持剂量一次4mg/kg，每12小时1次；滴注速度每小时不超过3mg/kg。口服（餐前或餐后至少1小时）：体重40kg以上者负荷剂量一次400mg，每12小时1次（第1个24小时），维持剂量一次200mg，每12小时1次；体重40kg以下者剂量减半。宜监测血药谷浓度。',
'视觉障碍（视物模糊、畏光、色觉改变，多为一过性）最常见；肝功能异常（氨基转移酶、胆红素升高，严重者肝衰竭）；皮疹、光敏反应（长期使用与皮肤鳞癌相关）；幻觉；QT间期延长；外周水肿、发热、恶心、呕吐。',
'对伏立康唑或其辅料过敏者禁用；禁止与CYP3A4底物特非那定、阿司咪唑、西沙必利、匹莫齐特、奎尼丁合用；禁止与利福平、卡马西平、长效巴比妥类、利福布汀、麦角生物碱、西罗莫司、圣约翰草及高剂量利托那韦、依非韦伦合用。',
'用药期间监测肝功能、视力及心电图，纠正低钾、低镁、低钙；避免强烈日光照射；中、重度肾功能不全（肌酐清除率低于50ml/min）者不宜使用注射剂（辅料环糊精蓄积），宜改为口服；肝功能损害者调整维持剂量；注意大量药物相互作用。',
'过量可致畏光等视觉障碍及肝毒性加重，应对症支持治疗，血液透析可清除伏立康唑和环糊精。',
'动物试验有致畸作用，孕妇除非利大于弊否则不应使用（妊娠D类），育龄妇女用药期间应避孕。哺乳期妇女用药期间应停止哺乳。',
'2岁以上儿童：2～12岁及12～14岁体重低于50kg者静脉负荷剂量一次9mg/kg，每12小时1次，维持一次8mg/kg，每12小时1次；口服一次9mg/kg（最大350mg），每12小时1次；须监测血药浓度。2岁以下儿童安全性尚未确立。',
'老年人无需调整剂量，注意肝功能和视觉反应。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010114', 428);

-- 429 卡泊芬净
INSERT INTO XYIndex (ID, GenericName) VALUES (429, '卡泊芬净');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (429, '卡泊芬净', 'kbfj');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (429,
'化学药品说明书',
'注射用醋酸卡泊芬净：50mg、70mg（按卡泊芬净计）',
'本品为白色至类白色冻干块状物或粉末。',
'主要成分为醋酸卡泊芬净，为棘白菌素类抗真菌药。',
'棘白菌素类抗真菌药，非竞争性抑制真菌细胞壁β-(1,3)-D-葡聚糖的合成，破坏细胞壁完整性；对念珠菌属有杀菌作用，对曲霉属有抑菌作用；对隐球菌、毛霉无效。',
'静脉给药后血浆蛋白结合率约97%，主要分布于组织；经缓慢水解和N-乙酰化代谢，消除半衰期约9～11小时（β相），主要以代谢物经尿和粪便排泄，不经CYP450代谢。',
'经验性治疗中性粒细胞减少伴发热患者的可疑真菌感染；念珠菌血症及念珠菌所致的腹腔脓肿、腹膜炎、胸膜腔感染；食管念珠菌病；难治性或不能耐受其他治疗的侵袭性曲霉病。',
'静脉缓慢滴注约1小时，不可静脉推注；不可用含葡萄糖的溶液稀释。成人第1日给予单次70mg负荷剂量，随后一日50mg；食管念珠菌病一日50mg（无需负荷剂量）。中度肝功能损害者负荷剂量后一日35mg。合用利福平等诱导剂时维持剂量可增至一日70mg。',
'发热、寒战、头痛；静脉炎；恶心、呕吐、腹泻；皮疹、瘙痒、面部潮红（组胺介导）；氨基转移酶及碱性磷酸酶升高；低钾血症；罕见过敏反应、肝功能衰竭。',
'对本品任何成分过敏者禁用。',
'与环孢素合用可使氨基转移酶升高，应权衡利弊并监测肝功能；与他克莫司合用可降低后者浓度，应监测；中度肝功能损害者减量，重度肝功能损害者用药经验有限；输注时出现组胺样反应应减慢速度。',
'过量经验有限，本品不能经血液透析清除，应对症支持治疗。',
'孕妇除非确有必要否则不应使用（妊娠C类）。哺乳期妇女用药期间应停止哺乳。',
'3个月以上儿童按体表面积给药：第1日负荷剂量70mg/m²（不超过70mg），随后一日50mg/m²（不超过70mg）。',
'老年人无需调整剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010114', 429);

-- 430 重组人干扰素α2b
INSERT INTO XYIndex (ID, GenericName) VALUES (430, '重组人干扰素α2b');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (430, '重组人干扰素α2b', 'czrgrs2b');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (430,
'生物制品说明书',
'注射液：100万IU、300万IU、500万IU' || CHAR(13) || CHAR(10) || '注射用重组人干扰素α2b：100万IU、300万IU、500万IU' || CHAR(13) || CHAR(10) || '栓剂、凝胶、喷雾剂（局部用）：按品种规格',
'注射液为无色澄明液体；注射用粉末为白色冻干块状物。',
'主要成分为重组人干扰素α2b，由基因重组技术制得。',
'与细胞表面干扰素受体结合，诱导细胞产生多种抗病毒蛋白，抑制病毒复制；并具有免疫调节作用（增强巨噬细胞吞噬、自然杀伤细胞和T细胞活性）及抗肿瘤细胞增殖作用。',
'皮下或肌内注射后吸收良好，3～12小时达血药峰浓度，消除半衰期约2～3小时；主要在肾脏降解。',
'慢性乙型肝炎、慢性丙型肝炎（与利巴韦林联合）；尖锐湿疣（局部及全身）；毛细胞白血病、慢性粒细胞白血病、多发性骨髓瘤、非霍奇金淋巴瘤、恶性黑色素瘤、肾细胞癌、卡波西肉瘤等。',
'皮下或肌内注射。慢性乙型肝炎：一次300万～500万IU，一日1次或隔日1次（每周3次），疗程4～6个月，可根据病情延长至1年。慢性丙型肝炎：一次300万IU，每周3次，与利巴韦林合用，疗程6～12个月。肿瘤适应症按方案给药。',
'流感样症状（发热、寒战、头痛、肌痛、乏力）最常见，多见于治疗初期；骨髓抑制（白细胞、血小板减少）；食欲减退、恶心、体重减轻；脱发；抑郁、焦虑、自杀倾向；甲状腺功能异常；自身免疫性疾病；视网膜病变；肝功能异常。',
'对干扰素过敏者禁用；严重心脏病、严重肝肾功能不全、骨髓功能不全者禁用；癫痫及其他中枢神经系统功能紊乱者禁用；有严重精神疾病（尤其抑郁、有自杀倾向）史者禁用；失代偿期肝硬化、自身免疫性肝炎者禁用；孕妇禁用（与利巴韦林合用时）。',
'用药前及用药期间定期检查血常规、肝功能、甲状腺功能、血糖及精神状态；出现严重抑郁或自杀倾向应立即停药；流感样症状可在注射前给予对乙酰氨基酚减轻，宜睡前注射；糖尿病、高血压、甲状腺疾病患者用药前应控制病情并进行眼科检查。',
'过量可致严重流感样症状、骨髓抑制及精神症状，应停药并对症支持治疗。',
'孕妇用药应权衡利弊，与利巴韦林合用时孕妇禁用。哺乳期妇女用药期间应暂停哺乳。',
'儿童慢性乙型肝炎按体表面积一次300万～600万IU/m²，每周3次，须在专科医师指导下使用。',
'老年人对不良反应耐受性较差，应减量并密切监测。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0114', 430);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010115', 430);

-- 431 人血白蛋白
INSERT INTO XYIndex (ID, GenericName) VALUES (431, '人血白蛋白');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (431, '人血白蛋白', 'rxbdb');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (431,
'生物制品说明书',
'注射液：10g（20%，50ml）、10g（10%，100ml）、12.5g（25%，50ml）、5g（20%，25ml）',
'本品为略黏稠、黄色或绿色至棕色的澄明液体。',
'主要成分为人血白蛋白，由健康人血浆经低温乙醇蛋白分离法或经批准的其他分离法分离纯化，并经病毒灭活处理制成。',
'增加血容量和维持血浆胶体渗透压（白蛋白占血浆胶体渗透压的80%），每5g白蛋白保留循环内水分的能力约相当于100ml血浆或200ml全血；并可运输及解毒（结合多种物质）、提供营养。',
'静脉输注后分布于血管内外，约40%留于血管内，消除半衰期约15～20日，在体内代谢降解。',
'失血创伤、烧伤引起的休克；脑水肿及损伤引起的颅压升高；肝硬化及肾病引起的水肿或腹水；低蛋白血症的防治；新生儿高胆红素血症；心肺分流术、烧伤的辅助治疗、血液透析的辅助治疗和成人呼吸窘迫综合征。',
'静脉滴注或静脉推注，用5%葡萄糖注射液或0.9%氯化钠注射液适当稀释后使用；滴注速度以每分钟不超过2ml为宜，开始15分钟内应特别缓慢，逐渐加速至上述速度。用量由医师根据病情决定：严重烧伤或失血性休克可直接注射5～10g，隔4～6小时重复1次；肾病及肝硬化等慢性白蛋白缺乏症可一日5～10g，直至水肿消失、血清白蛋白含量恢复正常。',
'偶见寒战、发热、颜面潮红、皮疹、恶心、呕吐等过敏反应，快速输注可致血管超负荷导致肺水肿，偶见过敏性休克。',
'对白蛋白有严重过敏者禁用；高血压患者、急性心脏病者、正常血容量及高血容量的心力衰竭患者禁用；严重贫血患者禁用；肾功能不全者禁用。',
'药液呈现混浊、沉淀、异物或瓶子有裂纹、瓶盖松动、过期失效等情况不可使用；开启后应一次输注完毕，不得分次或给第二人输用；输注过程中如发现患者有不适反应，应立即停止输用；有明显脱水者应同时补液。',
'过量或输注过快可致循环超负荷、肺水肿，应停止输注并对症处理。',
'孕妇或可能怀孕妇女的用药应慎重，如有必要应用时，应在医师指导下和严密观察下使用。',
'儿童用量按体重计算，在医师指导下使用，注意输注速度。',
'老年人应注意心功能，控制输注速度以防循环超负荷。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011105', 431);

-- 432 静注人免疫球蛋白（pH4）
INSERT INTO XYIndex (ID, GenericName) VALUES (432, '静注人免疫球蛋白（pH4）');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (432, '静注人免疫球蛋白（pH4）', 'jzrmyqdbph4');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (432,
'生物制品说明书',
'注射液：1.25g（5%，25ml）、2.5g（5%，50ml）、5g（5%，100ml）' || CHAR(13) || CHAR(10) || '注射用冻干制剂：1.25g、2.5g',
'本品为无色或淡黄色澄明液体，可带轻微乳光；冻干制剂为白色或灰白色疏松体。',
'主要成分为人免疫球蛋白（IgG为主），由健康人血浆经低温乙醇蛋白分离法分离纯化，并经病毒灭活处理制成。',
'含广谱抗病毒、抗细菌及其他病原体的IgG抗体，可提高受者血液中的IgG水平，增强机体抗感染能力；大剂量可通过封闭巨噬细胞Fc受体、中和自身抗体、抑制补体激活等产生免疫调节作用。',
'静脉输注后立即达血药峰浓度，分布于血管内外，消除半衰期约3～4周。',
'原发性免疫球蛋白G缺乏症（如X连锁低免疫球蛋白血症、常见变异性免疫缺陷病）；继发性免疫球蛋白G缺陷病（如重症感染、新生儿败血症）；自身免疫性疾病，如原发性血小板减少性紫癜、川崎病。',
'静脉滴注，开始滴注速度每分钟1ml（约20滴），持续15分钟后若无不良反应可逐渐加快，最快不超过每分钟3ml（约60滴）。原发性免疫缺陷病：首次剂量400mg/kg，维持剂量200～400mg/kg，给药间隔视血清IgG水平和病情而定，一般每月1次。原发性血小板减少性紫癜：一日400mg/kg，连用5日，或一日1000mg/kg，连用1～2日。川崎病：发病10日内一次2g/kg。重症感染：一日200～300mg/kg，连用2～3日。',
'一般无不良反应，极个别患者在输注时出现一过性头痛、心慌、恶心、发热、寒战等，可能与输注速度过快或个体差异有关；偶见过敏反应、无菌性脑膜炎、溶血、急性肾损伤、血栓栓塞。',
'对人免疫球蛋白过敏或有其他严重过敏史者禁用；有抗IgA抗体的选择性IgA缺乏者禁用。',
'只能静脉输注；开始时缓慢滴注并观察；药液混浊、有沉淀或异物时不可使用；开启后应一次输注完毕；有严重酸碱代谢紊乱、肾功能不全、血栓高危因素者慎用，应控制输注速度并保证充足水化；可干扰某些血清学检测。',
'过量可致循环超负荷及高黏滞血症，应对症处理。',
'孕妇用药应慎重，如有必要应在医师指导和严密观察下使用。',
'儿童用量按体重计算，与成人相同；新生儿须在医师指导下使用。',
'老年人应注意肾功能和血栓风险，控制输注速度。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0119', 432);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0114', 432);

-- 433 人破伤风免疫球蛋白
INSERT INTO XYIndex (ID, GenericName) VALUES (433, '人破伤风免疫球蛋白');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (433, '人破伤风免疫球蛋白', 'rpsfmyqdb');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (433,
'生物制品说明书',
'注射液：100IU、250IU',
'本品为无色或淡黄色澄明液体，可带乳光。',
'主要成分为破伤风抗体（IgG），由乙型肝炎疫苗免疫后再经破伤风类毒素免疫的健康人血浆经分离纯化、病毒灭活制成。',
'含高效价破伤风抗体，能中和破伤风毒素，用于破伤风的被动免疫；为人源性制品，无需皮试，过敏反应少于马源破伤风抗毒素，且作用持续时间长。',
'肌内注射后2～3日达血药峰浓度，消除半衰期约3～4周。',
'预防和治疗破伤风，尤其适用于对破伤风抗毒素（马血清制品）有过敏反应者。',
'只限臀部肌内注射，不需做皮试，不得静脉注射。预防：儿童、成人一次用量250IU；创面严重或创面污染严重者可加倍。参考治疗剂量：3000～6000IU，尽快用完，可多点注射。',
'一般无不良反应，少数人有注射部位红肿、疼痛感，无需特殊处理，可自行恢复；偶见低热。',
'对人免疫球蛋白类制品有过敏史者禁用。',
'只限肌内注射，严禁静脉注射；药液混浊、有沉淀或异物时不可使用；开启后应一次注射完毕；与破伤风类毒素同时使用时应在不同部位注射。',
'尚不明确。',
'孕妇及哺乳期妇女确有需要时可在医师指导下使用。',
'儿童用量与成人相同（预防一次250IU）。',
'老年人用量与成人相同。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0119', 433);

-- 434 人狂犬病免疫球蛋白
INSERT INTO XYIndex (ID, GenericName) VALUES (434, '人狂犬病免疫球蛋白');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (434, '人狂犬病免疫球蛋白', 'rkqbmyqdb');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (434,
'生物制品说明书',
'注射液：100IU（1ml）、200IU（2ml）、500IU（5ml）',
'本品为无色或淡黄色澄明液体，可带乳光。',
'主要成分为狂犬病抗体（IgG），由经狂犬病疫苗免疫的健康人血浆经分离纯化、病毒灭活制成。',
'含高效价抗狂犬病病毒抗体，能特异性中和狂犬病病毒，在狂犬病疫苗诱导机体产生主动免疫前提供被动免疫保护；人源性制品，无需皮试。',
'局部浸润及肌内注射后缓慢吸收，消除半衰期约3周。',
'配合狂犬病疫苗对被狂犬或其他疯动物咬伤、抓伤的Ⅲ级暴露者进行被动免疫。',
'及时彻底清创后，于受伤部位用本品总剂量的1/2做皮下浸润注射，余下1/2进行肌内注射（头部咬伤者可注射于背部肌肉）；或按现行规范尽可能将全部剂量浸润注射于伤口周围。注射剂量按体重计算，一次20IU/kg，一次注射，如所需总剂量大于10ml，可在1～2日内分次注射。随后即可进行狂犬病疫苗注射，但注射部位和注射器要严格分开。',
'一般无不良反应，少数人有注射部位红肿、疼痛感，无需特殊处理，可自行恢复。',
'对人免疫球蛋白过敏或有其他严重过敏史者禁用；有抗IgA抗体的选择性IgA缺乏者禁用。',
'只限伤口浸润及肌内注射，不得用于静脉注射；剂量不宜超过20IU/kg，以免干扰疫苗的主动免疫；与狂犬病疫苗注射部位和注射器须分开；药液混浊或有沉淀时不可使用。',
'剂量过大可抑制狂犬病疫苗的主动免疫应答。',
'狂犬病为致死性疾病，孕妇及哺乳期妇女暴露后应按规定使用。',
'儿童用量按体重计算，与成人相同（20IU/kg）。',
'老年人用量与成人相同。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0119', 434);

-- 435 羟考酮
INSERT INTO XYIndex (ID, GenericName) VALUES (435, '羟考酮');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (435, '羟考酮', 'qkt');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (435,
'化学药品说明书（麻醉药品）',
'盐酸羟考酮缓释片：5mg、10mg、20mg、40mg' || CHAR(13) || CHAR(10) || '盐酸羟考酮注射液：1ml:10mg' || CHAR(13) || CHAR(10) || '氨酚羟考酮片：每片含盐酸羟考酮5mg、对乙酰氨基酚325mg',
'缓释片为薄膜衣片；注射液为无色澄明液体。',
'主要成分为盐酸羟考酮，为半合成阿片类镇痛药。',
'纯阿片受体激动剂，主要作用于μ受体，镇痛作用强度约为吗啡的1.5～2倍（口服）；具有镇痛、镇静、呼吸抑制及镇咳作用。属麻醉药品管理。',
'口服生物利用度约60%～87%；缓释片具有双相释放特点，约1小时起效，作用持续12小时；在肝内经CYP3A4和CYP2D6代谢，主要经肾排泄，消除半衰期约4.5小时（缓释片）。',
'缓释片用于缓解持续的中度至重度疼痛（如癌痛）；注射液用于术后疼痛；复方片剂用于各种原因引起的中度至重度急、慢性疼痛。',
'缓释片：每12小时服用1次，必须整片吞服，不可掰开、咀嚼或碾碎。首次服用阿片类或弱阿片类不能控制疼痛者，初始剂量一般为一次5mg，每12小时1次，根据疼痛程度和耐受情况调整剂量；从其他阿片类转换时按等效剂量换算。复方片：一次1～2片，每6小时1次，一日最多6片（对乙酰氨基酚不超过2g）。',
'便秘（最常见，需预防）、恶心、呕吐、嗜睡、头晕、瘙痒、出汗、口干；呼吸抑制（剂量相关）；长期使用可产生耐受性和依赖性，突然停药可出现戒断症状；复方片中对乙酰氨基酚过量可致肝损害。',
'对本品过敏者禁用；缺氧性呼吸抑制、颅脑损伤、麻痹性肠梗阻、急腹症、胃排空延迟、慢性便秘、慢性阻塞性呼吸道疾病、肺源性心脏病、慢性支气管哮喘、高碳酸血症者禁用；中至重度肝功能障碍、重度肾功能障碍（肌酐清除率低于10ml/min）者禁用；正在使用或14日内使用过单胺氧化酶抑制剂者禁用；孕妇或哺乳期妇女禁用；手术前或手术后24小时内不宜使用缓释片。',
'本品（单方制剂）为麻醉药品，须严格按国家麻醉药品管理规定使用和保管；氨酚羟考酮片等每剂量单位含羟考酮碱不超过5mg、且不含其他麻醉药品或精神药品的口服复方制剂按第二类精神药品管理；与其他中枢抑制药、苯二氮䓬类、酒精合用可致严重呼吸抑制；老年、体弱、肝肾功能不全、甲状腺功能减退、前列腺增生者减量慎用；用药期间预防便秘；不宜突然停药；不得驾驶或操作机器。',
'过量表现为呼吸抑制、嗜睡甚至昏迷、针尖样瞳孔、骨骼肌松弛、低血压。应保持呼吸道通畅、人工通气，静脉注射纳洛酮拮抗（缓释制剂需持续观察和重复给药）。',
'孕妇或哺乳期妇女禁用；分娩前使用可致新生儿呼吸抑制及戒断症状。',
'18岁以下患者不推荐使用缓释片。',
'老年人清除减慢，应从低剂量开始并缓慢调整。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010401', 435);

-- 436 瑞格列奈
INSERT INTO XYIndex (ID, GenericName) VALUES (436, '瑞格列奈');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (436, '瑞格列奈', 'rgln');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (436,
'化学药品说明书',
'片剂：0.5mg、1mg、2mg',
'本品为白色、黄色或桃红色片。',
'主要成分为瑞格列奈，为苯甲酸衍生物类（格列奈类）促胰岛素分泌剂。',
'与胰岛β细胞膜上的特异性受体结合，关闭ATP依赖性钾通道，促使胰岛素分泌；起效快、作用时间短，主要控制餐后血糖。',
'口服吸收迅速完全，约1小时达血药峰浓度，消除半衰期约1小时；在肝内经CYP2C8和CYP3A4代谢，主要经胆汁排泄（约8%经尿排泄）。',
'饮食控制、减轻体重及运动锻炼不能有效控制血糖的2型糖尿病；可与二甲双胍合用。',
'口服，餐前15分钟内服用（可在餐前即刻至餐前30分钟内），进餐服药，不进餐不服药。推荐起始剂量一次0.5mg，以后如需要可每周或每2周调整剂量；最大单次剂量4mg，一日最大剂量不超过16mg。从其他口服降糖药转换时起始一次1mg。',
'低血糖（多较轻）；腹痛、腹泻、恶心、呕吐、便秘；视觉异常（血糖变化所致，短暂）；偶见氨基转移酶升高、皮疹、瘙痒。',
'对本品过敏者禁用；1型糖尿病患者禁用；伴或不伴昏迷的糖尿病酮症酸中毒患者禁用；严重肝功能不全者禁用；禁止与吉非贝齐合用；孕妇及哺乳期妇女禁用；12岁以下儿童禁用。',
'用药期间监测血糖；体质虚弱、营养不良者及肝肾功能不全者慎用并调整剂量；避免饮酒；与CYP2C8抑制剂（吉非贝齐、氯吡格雷）、CYP3A4抑制剂合用可致低血糖；不宜与磺酰脲类合用。',
'过量可致低血糖，轻者口服葡萄糖或含糖食物，严重者静脉注射葡萄糖并监测。',
'孕妇及哺乳期妇女禁用，妊娠期糖尿病应使用胰岛素。',
'12岁以下儿童禁用。',
'75岁以上老年人用药经验有限，应慎用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011203', 436);

-- 437 戊酸雌二醇
INSERT INTO XYIndex (ID, GenericName) VALUES (437, '戊酸雌二醇');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (437, '戊酸雌二醇', 'wscec');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (437,
'化学药品说明书',
'片剂：0.5mg、1mg',
'本品为糖衣片或薄膜衣片。',
'主要成分为戊酸雌二醇，为天然雌二醇的戊酸酯。',
'在体内水解为天然17β-雌二醇，补充内源性雌激素，缓解绝经后雌激素缺乏引起的血管舒缩症状、泌尿生殖道萎缩，并可预防绝经后骨质疏松；促进子宫内膜增生。',
'口服吸收迅速完全，首过效应明显，在肠道和肝内水解为雌二醇，4～9小时达血药峰浓度；经肝代谢，主要经肾排泄。',
'与孕激素联合用于绝经后妇女（或卵巢切除后）雌激素缺乏症状的激素替代治疗；预防绝经后骨质疏松（有骨折高危因素且不能使用其他药物者）；与孕激素序贯用于人工周期。',
'口服。激素替代治疗：一次1～2mg，一日1次；有子宫的妇女须在每周期加用孕激素10～14日以保护子宫内膜。应使用最低有效剂量和最短疗程，并每年评估获益和风险。',
'乳房胀痛、不规则阴道出血、头痛、恶心、腹胀、水肿、体重变化；长期使用可增加子宫内膜癌（单用时）、乳腺癌、静脉血栓栓塞、卒中及胆囊疾病风险。',
'妊娠和哺乳期禁用；诊断不明的阴道出血者禁用；已知或怀疑乳腺癌、雌激素依赖性恶性肿瘤者禁用；活动性或既往静脉血栓栓塞、动脉血栓栓塞（如心肌梗死、卒中）者禁用；严重肝病者禁用；血卟啉病患者禁用；对本品过敏者禁用。',
'用药前及用药期间定期进行乳房、妇科检查及血压、血脂监测；有子宫者必须联合孕激素；子宫肌瘤、子宫内膜异位症、高血压、糖尿病、偏头痛、癫痫、系统性红斑狼疮患者慎用；手术前4～6周应停药以降低血栓风险；吸烟者风险增加。',
'过量可致恶心、呕吐、撤退性出血，一般无需特殊处理。',
'孕妇及哺乳期妇女禁用。',
'儿童不适用。',
'绝经后老年妇女应使用最低有效剂量，60岁以上或绝经10年以上者开始使用应慎重评估心血管风险。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011206', 437);

-- 438 蔗糖铁
INSERT INTO XYIndex (ID, GenericName) VALUES (438, '蔗糖铁');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (438, '蔗糖铁', 'ztt');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (438,
'化学药品说明书',
'注射液：5ml:100mg（按铁计）',
'本品为棕褐色的胶体溶液。',
'主要成分为蔗糖铁（氢氧化铁蔗糖复合物）。',
'多核氢氧化铁（Ⅲ）核心被蔗糖分子包裹形成复合物，静脉给药后被网状内皮系统摄取，铁释放后与转铁蛋白结合，用于血红蛋白合成及铁储备；稳定性好，游离铁少，过敏反应风险低于右旋糖酐铁。',
'静脉注射后迅速被网状内皮系统摄取，血清铁消除半衰期约6小时；用于造血的铁在2～4周内进入红细胞。',
'口服铁剂效果不好而需要静脉铁剂治疗的缺铁性贫血，如口服铁剂不能耐受、口服铁剂吸收不好（如慢性肾病，尤其接受促红素治疗的透析患者）。',
'只能静脉给药，首次使用前宜先给予小剂量试验（成人1～2.5ml即20～50mg铁，15分钟无不良反应后给予剩余剂量）。静脉滴注：100mg铁用0.9%氯化钠注射液稀释至100ml，滴注不少于15分钟；静脉缓慢注射：一次100～200mg铁，每分钟1ml。一般一周2～3次，单次最大剂量200mg铁；总剂量按血红蛋白缺乏量和体重计算。',
'味觉异常、头痛、恶心、低血压、注射部位反应（静脉炎、外渗所致皮肤着色）；少见过敏样反应、发热、关节痛、肌痛。',
'非缺铁性贫血者禁用；铁过量或铁利用障碍者禁用；已知对单糖或二糖铁复合物过敏者禁用；妊娠早期（前3个月）禁用。',
'须在具备复苏条件的环境下使用，用药后观察至少30分钟；防止药液外渗；哮喘、湿疹、过敏体质、肝功能不全、急慢性感染者慎用；不可与口服铁剂同时使用（应在末次注射5日后开始口服铁剂）；监测血红蛋白及铁代谢指标，避免铁过量。',
'过量可致铁蓄积（含铁血黄素沉着），应停药，必要时使用铁螯合剂。',
'妊娠早期禁用，妊娠中晚期应权衡利弊。微量进入乳汁，哺乳期妇女慎用。',
'儿童剂量按体重计算，一次按铁计不超过3mg/kg，须在医师指导下使用。',
'老年人可按成人剂量使用，注意低血压。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011101', 438);

-- 439 酚磺乙胺
INSERT INTO XYIndex (ID, GenericName) VALUES (439, '酚磺乙胺');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (439, '酚磺乙胺', 'fhya');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (439,
'化学药品说明书',
'注射液：2ml:0.25g、2ml:0.5g、5ml:1.0g' || CHAR(13) || CHAR(10) || '片剂：0.25g、0.5g',
'注射液为无色澄明液体；片剂为白色片。',
'主要成分为酚磺乙胺（止血敏）。',
'增加血小板数量，增强血小板的聚集性和黏附性，促使血小板释放凝血活性物质，缩短凝血时间；并可增强毛细血管抵抗力，降低其通透性，减少血液渗出。',
'静脉注射后1小时作用达高峰，作用持续4～6小时；大部分以原形经肾排泄。',
'防治各种手术前后的出血；血小板功能不良、血管脆性增加引起的出血；亦可用于呕血、尿血等。',
'肌内注射或静脉注射：一次0.25～0.5g，一日0.5～1.5g。静脉滴注：一次0.25～0.75g，一日2～3次，稀释后滴注。预防手术出血：术前15～30分钟静脉注射或肌内注射0.25～0.5g，必要时2小时后再注射0.25g。口服：一次0.5～1g，一日3次。',
'可有恶心、头痛、皮疹、暂时性低血压；偶见过敏性休克。',
'对本品过敏者禁用。',
'有血栓形成史者慎用；不可与氨基己酸注射液混合注射（可引起中毒）；与右旋糖酐合用时应间隔使用。',
'尚不明确。',
'孕妇及哺乳期妇女用药应权衡利弊。',
'儿童用量按体重减量，须在医师指导下使用。',
'老年人有血栓风险者慎用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011103', 439);

-- 440 阿替普酶
INSERT INTO XYIndex (ID, GenericName) VALUES (440, '阿替普酶');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (440, '阿替普酶', 'atpm');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (440,
'生物制品说明书',
'注射用阿替普酶：20mg、50mg',
'本品为白色至灰白色冻干块状物，附灭菌注射用水。',
'主要成分为阿替普酶（重组组织型纤溶酶原激活剂，rt-PA）。',
'与纤维蛋白结合后被激活，选择性诱导纤溶酶原转化为纤溶酶，溶解血凝块中的纤维蛋白；对全身纤溶系统影响较小（纤维蛋白选择性）。',
'静脉给药后迅速从血循环中清除，主要经肝代谢，血浆消除半衰期约4～5分钟。',
'急性心肌梗死（症状发生6小时内，按方案可延长至12小时）的溶栓治疗；血流不稳定的急性大面积肺栓塞；急性缺血性脑卒中（症状发生后4.5小时内，经影像学排除颅内出血）。',
'急性缺血性脑卒中：0.9mg/kg（最大剂量90mg），总剂量的10%先在1分钟内静脉推注，其余90%在60分钟内持续静脉滴注。急性心肌梗死（症状6小时内，90分钟加速给药法）：15mg静脉推注，随后30分钟内静脉滴注50mg，剩余35mg在60分钟内静脉滴注，总量不超过100mg（体重65kg以下者按体重调整）。肺栓塞：100mg在2小时内静脉滴注。须在有经验的医师指导下进行。',
'出血最常见（注射部位、穿刺部位、消化道、泌尿生殖道出血，严重者颅内出血）；再灌注心律失常；血管神经性水肿（尤其合用血管紧张素转换酶抑制剂者）；恶心、呕吐、发热；胆固醇结晶栓塞。',
'对本品过敏者禁用；有高危出血倾向者禁用：近期（10日内）大手术或严重创伤、活动性内脏出血、近期颅内出血史或颅内肿瘤、动静脉畸形或动脉瘤、严重未控制的高血压、出血性视网膜病变、细菌性心内膜炎、急性胰腺炎、严重肝病、正在口服抗凝药且INR升高等；急性缺血性脑卒中另有症状轻微或迅速改善、发病超过4.5小时、癫痫发作伴卒中、CT示大面积梗死或出血等禁忌，应严格按适应证筛选。',
'须在具备监护和抢救条件的医疗机构使用；用药期间及用药后监测出血征象、血压和神经功能；避免不必要的动脉或静脉穿刺；溶栓后24小时内不宜使用抗血小板药或抗凝药（脑卒中时）；70岁以上或体重较轻者出血风险增加。',
'过量可致纤维蛋白原及其他凝血因子显著降低而出血，应停药，必要时输注新鲜冰冻血浆、冷沉淀及抗纤溶药。',
'孕妇及产后14日内用药应权衡利弊（妊娠C类）。哺乳期妇女用药后24小时内暂停哺乳。',
'18岁以下患者的安全性和有效性尚未确立。',
'80岁以上老年人用于急性缺血性脑卒中应慎重权衡出血风险。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011104', 440);

-- 441 西咪替丁
INSERT INTO XYIndex (ID, GenericName) VALUES (441, '西咪替丁');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (441, '西咪替丁', 'xmtd');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (441,
'化学药品说明书',
'片剂：0.2g、0.4g' || CHAR(13) || CHAR(10) || '胶囊：0.2g' || CHAR(13) || CHAR(10) || '注射液：2ml:0.2g',
'片剂为白色片；注射液为无色澄明液体。',
'主要成分为西咪替丁，为第一代H2受体拮抗剂。',
'竞争性阻断胃壁细胞H2受体，抑制基础胃酸和各种刺激引起的胃酸分泌；并有一定免疫调节作用；为肝药酶抑制剂，可抑制多种药物代谢。',
'口服吸收迅速，生物利用度约70%，45～90分钟达血药峰浓度；消除半衰期约2小时，主要以原形经肾排泄；可透过血脑屏障和胎盘。',
'十二指肠溃疡、胃溃疡、反流性食管炎、应激性溃疡及卓-艾综合征；上消化道出血（注射剂）。',
'口服：一次0.2～0.4g，一日2～4次，餐后及睡前服用，或一次0.8g睡前顿服；一日最大剂量不超过1.6g。静脉滴注：一次0.2～0.6g，稀释后滴注；或静脉注射一次0.2g，每4～6小时1次，一日不超过2g。肾功能不全者减量。',
'头痛、头晕、腹泻、便秘、皮疹；男性乳房发育、性功能减退（抗雄激素作用，大剂量长期使用时）；老年人及重症患者可出现精神错乱、幻觉；偶见粒细胞减少、氨基转移酶升高、间质性肾炎；快速静脉注射可致心动过缓、低血压。',
'对本品过敏者禁用；孕妇及哺乳期妇女禁用。',
'为肝药酶抑制剂，可升高华法林、苯妥英、茶碱、利多卡因、普萘洛尔、地西泮等药物的血药浓度，合用时应调整剂量；用药前应排除胃恶性肿瘤；肝肾功能不全、老年人慎用；静脉注射应缓慢。',
'过量可致呼吸衰竭、心动过速，应对症支持治疗，必要时人工通气。',
'可透过胎盘并分泌入乳汁，孕妇及哺乳期妇女禁用。',
'16岁以下儿童不推荐使用，确需使用时一次5～10mg/kg，一日2～4次。',
'老年人易出现精神症状，应减量慎用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010901', 441);

-- 442 比沙可啶
INSERT INTO XYIndex (ID, GenericName) VALUES (442, '比沙可啶');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (442, '比沙可啶', 'bskd');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (442,
'化学药品说明书',
'肠溶片：5mg' || CHAR(13) || CHAR(10) || '栓剂：10mg',
'肠溶片为肠溶衣片；栓剂为白色或类白色栓。',
'主要成分为比沙可啶，为刺激性泻药。',
'在肠道内被水解为活性代谢物，刺激结肠黏膜的感觉神经末梢，增强肠蠕动，并抑制结肠对水和电解质的吸收，从而促进排便。',
'口服后几乎不吸收，6～12小时起效；直肠给药15～60分钟起效。',
'急、慢性便秘；腹部X线检查、内镜检查或手术前的肠道清洁准备。',
'口服：成人一次5～10mg，一日1次，整片吞服，不可嚼碎，服药前后2小时内不宜服用牛奶或抗酸药。栓剂：成人一次10mg，一日1次，塞入肛门。',
'腹痛、腹部绞痛、腹泻；直肠给药可致直肠刺激和烧灼感；长期使用可致电解质紊乱（低钾）及泻药依赖。',
'急腹症、肠梗阻、炎症性肠病、严重脱水者禁用；6岁以下儿童禁用（口服）；孕妇禁用；对本品过敏者禁用。',
'不宜长期使用，连续使用不宜超过7日；服药前后2小时内避免服用抗酸药、牛奶，以免肠溶衣过早溶解；肛门破裂或痔疮溃疡者慎用栓剂。',
'过量可致腹泻、腹痛、脱水及电解质紊乱，应补液并纠正电解质。',
'孕妇禁用。哺乳期妇女慎用。',
'6岁以下儿童禁用口服；6岁以上儿童一次5mg，一日1次。',
'老年人长期使用易致电解质紊乱，应短期使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010904', 442);

-- 443 奥曲肽
INSERT INTO XYIndex (ID, GenericName) VALUES (443, '奥曲肽');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (443, '奥曲肽', 'aqt');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (443,
'化学药品说明书',
'醋酸奥曲肽注射液：1ml:0.1mg、1ml:0.5mg' || CHAR(13) || CHAR(10) || '注射用醋酸奥曲肽微球：20mg、30mg',
'注射液为无色澄明液体；微球为白色至类白色粉末，附溶剂。',
'主要成分为醋酸奥曲肽，为人工合成的生长抑素八肽类似物。',
'生长抑素类似物，抑制生长激素、胰高血糖素、胰岛素及胃肠胰内分泌激素（如胃泌素、血管活性肠肽、5-羟色胺）的分泌；减少内脏血流，降低门静脉压力；抑制胰腺外分泌。作用较天然生长抑素强且持久。',
'皮下注射后迅速完全吸收，30分钟内达血药峰浓度，消除半衰期约100分钟；静脉注射后双相消除；主要经肝代谢和肾排泄。',
'肢端肥大症；胃肠胰内分泌肿瘤（类癌综合征、血管活性肠肽瘤、胰高血糖素瘤）相关症状；食管胃底静脉曲张出血的紧急治疗（与内镜治疗合用）；预防胰腺术后并发症；亦用于急性重症胰腺炎（按诊疗规范）。',
'皮下注射或静脉滴注。食管胃底静脉曲张出血：每小时0.025mg（25μg）持续静脉滴注，最多治疗5日（现行诊疗规范亦有先静脉推注50μg、以每小时25～50μg维持者）。肢端肥大症：开始一次0.05～0.1mg，每8小时1次皮下注射，根据生长激素水平调整。胃肠胰内分泌肿瘤：开始一次0.05mg，一日1～2次，可逐渐增至一次0.1～0.2mg，一日3次。预防胰腺术后并发症：一次0.1mg，一日3次，皮下注射，连续7日，首剂至少在术前1小时给予。微球：每4周臀部深部肌内注射20～30mg。',
'注射部位疼痛、红肿；腹痛、腹泻、恶心、胀气、脂肪泻；长期使用可致胆结石、胆泥；血糖异常（高血糖或低血糖）；心动过缓；甲状腺功能减退。',
'对奥曲肽或本品任何成分过敏者禁用。',
'长期用药应定期做胆囊超声检查；监测血糖（尤其糖尿病患者）、甲状腺功能；与环孢素合用可降低后者吸收；心动过缓患者慎用；注射前应使药液达室温，以减轻局部不适。',
'过量可致一过性心动过缓、面部潮红、腹痛、腹泻、恶心，应对症处理。',
'孕妇除非确有必要否则不应使用。哺乳期妇女用药期间不宜哺乳。',
'儿童用药经验有限，须在专科医师指导下使用。',
'老年人可按成人剂量使用，肝功能不全者可能需调整维持剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010905', 443);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011506', 443);

-- 444 布美他尼
INSERT INTO XYIndex (ID, GenericName) VALUES (444, '布美他尼');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (444, '布美他尼', 'bmtn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (444,
'化学药品说明书',
'片剂：1mg' || CHAR(13) || CHAR(10) || '注射液：2ml:0.5mg',
'片剂为白色片；注射液为无色澄明液体。',
'主要成分为布美他尼，为强效袢利尿药。',
'作用于髓袢升支粗段，抑制Na+-K+-2Cl-同向转运，产生强大利尿作用；作用强度约为呋塞米的20～60倍，排钾作用较呋塞米弱；可扩张肾血管、增加肾血流量。',
'口服吸收迅速完全，30～60分钟起效，1～2小时达高峰，作用持续4～6小时；静脉注射数分钟起效；消除半衰期约1～1.5小时，主要经肾排泄。',
'水肿性疾病（充血性心力衰竭、肝硬化、肾脏疾病所致水肿），尤适用于急性肺水肿、急性肾衰竭早期及对呋塞米无效的病例；高血压危象（辅助）；预防急性肾衰竭；高钾血症及高钙血症；稀释性低钠血症；抗利尿激素分泌过多症。',
'口服：成人起始一次0.5～2mg，必要时每隔4～5小时重复，最大一日10～20mg；也可间隔用药，即隔1～2日用药1日。静脉或肌内注射：起始0.5～1mg，必要时每隔2～3小时重复，最大一日10mg。',
'水、电解质紊乱（低钾、低钠、低氯、低镁血症，低血容量）较常见；高尿酸血症、高血糖；耳毒性（较呋塞米少见）；肌肉酸痛、肌痉挛（大剂量时）；偶见皮疹、粒细胞减少、血小板减少。',
'对本品及磺胺类药过敏者禁用；无尿者禁用；肝昏迷者禁用；严重电解质缺乏者禁用。',
'用药期间监测血电解质、血压、肾功能、血糖、血尿酸；从小剂量开始，防止过度利尿致血容量不足；与氨基糖苷类合用增加耳毒性；糖尿病、痛风、前列腺增生者慎用；与洋地黄合用注意低钾诱发心律失常。',
'过量可致严重脱水、低血容量、电解质紊乱、循环衰竭，应停药、补液及纠正电解质紊乱。',
'可透过胎盘，孕妇尤其是妊娠前3个月应尽量避免使用（妊娠C类）。哺乳期妇女慎用。',
'儿童口服一次0.01～0.02mg/kg，必要时4～6小时1次；注射一次0.01～0.02mg/kg，必要时4～6小时1次。新生儿应延长给药间隔。',
'老年人易发生低血容量、电解质紊乱，应从小剂量开始。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011001', 444);

-- 445 托拉塞米
INSERT INTO XYIndex (ID, GenericName) VALUES (445, '托拉塞米');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (445, '托拉塞米', 'tlsm');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (445,
'化学药品说明书',
'片剂：5mg、10mg、20mg' || CHAR(13) || CHAR(10) || '注射液：2ml:10mg、2ml:20mg',
'片剂为白色片；注射液为无色澄明液体。',
'主要成分为托拉塞米，为吡啶磺酰脲类袢利尿药。',
'作用于髓袢升支粗段，抑制Na+-K+-2Cl-同向转运，利尿作用强而持久；排钾作用较呋塞米弱；并有一定的醛固酮拮抗及抗心肌纤维化作用。',
'口服吸收迅速，生物利用度约80%～90%，1小时内起效，1～2小时达高峰，作用持续6～8小时；血浆蛋白结合率约99%，消除半衰期约3.5小时，约80%在肝内经CYP2C9代谢，肾功能不全时药动学变化小。',
'充血性心力衰竭、肝硬化、肾脏疾病所致的水肿；原发性高血压。',
'口服或静脉注射。水肿：起始一日5～10mg，一日1次，根据病情可逐渐增加至一日20～40mg（肾病水肿可更高）；静脉注射应缓慢。原发性高血压：一日2.5～5mg，一日1次。',
'头痛、头晕、乏力、食欲减退、肌肉痉挛；低钾血症、低钠血症、低血容量；高尿酸血症、高血糖；偶见皮疹、瘙痒、耳鸣、听力下降。',
'对本品或磺酰脲类过敏者禁用；无尿、肾功能衰竭无尿者禁用；肝昏迷或肝昏迷前期者禁用；低血压、低血容量、严重电解质紊乱者禁用；排尿障碍（如前列腺增生）者禁用。',
'用药期间监测电解质、血糖、尿酸、肾功能；与氨基糖苷类合用增加耳毒性；与洋地黄合用注意低钾；静脉注射须缓慢；从小剂量开始。',
'过量可致多尿、低血容量、电解质紊乱、低血压、嗜睡、意识模糊，应停药并补液纠正电解质。',
'孕妇用药应权衡利弊（妊娠B类）。哺乳期妇女慎用。',
'儿童用药的安全性和有效性尚未确立。',
'老年人易发生低血容量和电解质紊乱，应从小剂量开始。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011001', 445);
