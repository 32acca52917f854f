-- Western drugs, IDs 297 to 316: insulins and oral hypoglycaemics, antihistamines, immunosuppressants, alkylating agents and antimetabolites.
-- Each drug has one row in XYIndex, druginfo and XYDetail, and one or more rows in
-- CategoryLink (codes of the western tree).

-- 297 重组人胰岛素
INSERT INTO XYIndex (ID, GenericName) VALUES (297, '重组人胰岛素');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (297, '重组人胰岛素', 'czryds');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (297,
'生物制品说明书',
'注射液：3ml:300单位（笔芯）、10ml:400单位',
'本品为无色澄明液体。',
'主要成分为重组人胰岛素（短效胰岛素），由基因重组技术制得，结构与人胰岛素相同。',
'短效胰岛素，促进葡萄糖摄取和利用，促进糖原、脂肪和蛋白质合成，抑制糖原分解、糖异生和脂肪分解，从而降低血糖；并促进钾离子进入细胞。',
'皮下注射后约30分钟起效，1～3小时达最大作用，作用持续约8小时；静脉注射后立即起效，半衰期仅数分钟；主要在肝、肾内降解。',
'1型糖尿病；2型糖尿病经饮食控制及口服降血糖药治疗未能控制者；糖尿病酮症酸中毒、高渗性高血糖状态；合并严重感染、外伤、大手术等应激状态及妊娠期糖尿病；静脉使用可用于纠正高钾血症（与葡萄糖合用）。',
'皮下注射：一般于餐前15～30分钟注射，剂量根据血糖个体化，通常起始一日0.2～0.5单位/kg（1型糖尿病可达0.5～1单位/kg），分次给药，按血糖监测结果调整。静脉滴注：糖尿病酮症酸中毒时每小时0.1单位/kg，以0.9%氯化钠注射液稀释后持续滴注，血糖降至13.9mmol/L时改用含糖液体并调整剂量。',
'低血糖反应最常见（出汗、心悸、饥饿感、震颤，严重者意识障碍、昏迷）；注射部位脂肪增生或萎缩、局部红肿；体重增加；少见过敏反应、屈光不正及水肿（治疗初期）；大剂量静脉使用可致低钾血症。',
'低血糖发作时禁用；对本品或其辅料过敏者禁用。',
'患者应掌握自我血糖监测及低血糖的识别与处理；注射部位应轮换；饮酒、运动、进食减少、合用其他降糖药或β受体阻滞剂时注意低血糖；肝肾功能不全者需减量；更换胰岛素品种或剂型时应在医师指导下调整剂量；未开启者冷藏（2～8℃），不得冷冻，已开启者室温保存不超过4周。',
'过量可致低血糖。轻者口服糖水或含糖食物；重者静脉注射50%葡萄糖注射液20～40ml，或肌内注射胰高血糖素1mg，并持续监测血糖。',
'胰岛素不透过胎盘，是妊娠期控制血糖的首选药物，孕期需求量变化大，应密切监测血糖并调整剂量。不影响哺乳，哺乳期妇女可使用，但需调整剂量。',
'儿童剂量按体重及血糖个体化，应在专科医师指导下使用，注意低血糖。',
'老年人易发生低血糖且症状不典型，应从小剂量开始，血糖控制目标可适当放宽。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011203', 297);

-- 298 精蛋白重组人胰岛素
INSERT INTO XYIndex (ID, GenericName) VALUES (298, '精蛋白重组人胰岛素');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (298, '精蛋白重组人胰岛素', 'jdbczryds');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (298,
'生物制品说明书',
'注射液：3ml:300单位（笔芯）、10ml:400单位',
'本品为白色混悬液，静置后可分层，轻摇后即呈均匀混悬液。',
'主要成分为精蛋白重组人胰岛素（中效胰岛素，NPH），为重组人胰岛素与鱼精蛋白形成的混悬液。',
'中效胰岛素，与鱼精蛋白结合后在皮下缓慢释放，作用较短效胰岛素持久，主要提供基础胰岛素；降糖机制同胰岛素。',
'皮下注射后约1.5小时起效，4～12小时达最大作用，作用持续约24小时。',
'需要胰岛素治疗的糖尿病患者，可单独作为基础胰岛素或与短效胰岛素、口服降血糖药联合使用。',
'仅供皮下注射，严禁静脉注射。剂量根据血糖个体化，一日1～2次，常于早餐前和（或）睡前注射；用前须上下颠倒或在掌心滚动使其均匀混悬。2型糖尿病起始可睡前注射一日0.1～0.2单位/kg，根据空腹血糖调整。',
'低血糖反应（可在夜间发生）；注射部位脂肪增生或萎缩、局部反应；体重增加；少见过敏反应；对鱼精蛋白过敏者可发生过敏反应。',
'低血糖发作时禁用；对本品或其辅料过敏者禁用。',
'只能皮下注射，不能静脉给药，不用于糖尿病酮症酸中毒的抢救；使用前充分混匀，如有块状物或结晶不可使用；注意夜间低血糖，睡前可监测血糖；注射部位轮换；储存同其他胰岛素，不得冷冻。',
'过量可致低血糖，处理同胰岛素：轻者口服含糖食物，重者静脉注射葡萄糖或肌内注射胰高血糖素，因作用持续时间长需延长观察。',
'可用于妊娠期糖尿病，孕期应密切监测血糖并调整剂量。哺乳期妇女可使用。',
'儿童剂量按体重及血糖个体化，在专科医师指导下使用。',
'老年人应注意夜间低血糖，从小剂量开始。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011203', 298);

-- 299 精蛋白重组人胰岛素混合注射液（30/70）
INSERT INTO XYIndex (ID, GenericName) VALUES (299, '精蛋白重组人胰岛素混合注射液（30/70）');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (299, '精蛋白重组人胰岛素混合注射液（30/70）', 'jdbczrydshhzsy3070');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (299,
'生物制品说明书',
'注射液：3ml:300单位（笔芯）、10ml:400单位（短效胰岛素30%，中效胰岛素70%）',
'本品为白色混悬液，轻摇后呈均匀混悬液。',
'主要成分为30%重组人胰岛素（短效）和70%精蛋白重组人胰岛素（中效）的预混制剂。',
'预混胰岛素，短效成分控制餐后血糖，中效成分提供基础胰岛素，降糖机制同胰岛素。',
'皮下注射后约30分钟起效，2～8小时达最大作用，作用持续约24小时。',
'需要胰岛素治疗的糖尿病患者，尤其适用于需要一日2次注射同时控制基础和餐后血糖的2型糖尿病患者。',
'仅供皮下注射。于早、晚餐前15～30分钟注射，一日2次，剂量根据血糖个体化；起始剂量一般为一日0.2～0.4单位/kg，按早餐前和晚餐前约1:1或2:1分配，根据血糖监测结果调整。使用前须充分混匀。',
'低血糖反应；注射部位反应、脂肪增生或萎缩；体重增加；少见过敏反应。',
'低血糖发作时禁用；对本品或其辅料过敏者禁用。',
'严禁静脉注射，不用于糖尿病急性并发症的抢救；注射后须在规定时间内进餐；充分混匀后使用；注射部位轮换；饮酒、运动、漏餐时注意低血糖；储存时避免冷冻。',
'过量可致低血糖，处理同其他胰岛素。',
'可用于妊娠期糖尿病，应密切监测血糖并调整剂量。哺乳期妇女可使用。',
'儿童用药应在专科医师指导下个体化使用。',
'老年人易发生低血糖，应从小剂量开始并放宽血糖控制目标。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011203', 299);

-- 300 甘精胰岛素
INSERT INTO XYIndex (ID, GenericName) VALUES (300, '甘精胰岛素');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (300, '甘精胰岛素', 'gjyds');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (300,
'生物制品说明书',
'注射液：3ml:300单位（笔芯或预填充注射笔）、10ml:1000单位',
'本品为无色澄明液体。',
'主要成分为甘精胰岛素，为长效人胰岛素类似物。',
'长效胰岛素类似物，在酸性溶液中呈澄清状态，注射到中性皮下组织后形成微细沉淀，缓慢而稳定地释放，无明显峰值，提供24小时基础胰岛素水平。',
'皮下注射后约1～2小时起效，无明显峰值，作用持续约24小时，一日1次给药约2～4日达稳态。',
'需要胰岛素治疗的成人、青少年和6岁及以上儿童的糖尿病。',
'皮下注射，一日1次，每日固定时间注射。2型糖尿病起始剂量一般为一日10单位或0.1～0.2单位/kg，根据空腹血糖每3～7日调整2～4单位；1型糖尿病须与餐时胰岛素联合使用，剂量个体化。不可静脉注射，不可与其他胰岛素混合或稀释。',
'低血糖反应（夜间低血糖少于中效胰岛素）；注射部位反应、脂肪增生或萎缩；体重增加；少见过敏反应、视力暂时性改变。',
'对甘精胰岛素或其辅料过敏者禁用；低血糖发作时禁用。',
'不能用于糖尿病酮症酸中毒的治疗；不能静脉注射；不可与其他胰岛素混合；从其他中长效胰岛素换用时须调整剂量并加强监测；注射部位轮换；开启后室温保存不超过4周。',
'过量可致低血糖，处理同其他胰岛素，因作用时间长需持续监测血糖。',
'孕妇用药应在医师指导下进行，需要时可使用，应密切监测血糖（妊娠C类）。哺乳期妇女可使用，需调整剂量。',
'6岁及以上儿童可使用，剂量个体化；6岁以下儿童的安全性和有效性资料有限。',
'老年人应从小剂量开始，注意低血糖。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011203', 300);

-- 301 门冬胰岛素
INSERT INTO XYIndex (ID, GenericName) VALUES (301, '门冬胰岛素');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (301, '门冬胰岛素', 'mdyds');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (301,
'生物制品说明书',
'注射液：3ml:300单位（笔芯或预填充注射笔）' || CHAR(13) || CHAR(10) || '门冬胰岛素30注射液：3ml:300单位（30%可溶性门冬胰岛素，70%精蛋白门冬胰岛素）',
'门冬胰岛素注射液为无色澄明液体；门冬胰岛素30注射液为白色混悬液。',
'主要成分为门冬胰岛素，为速效人胰岛素类似物。',
'速效胰岛素类似物，将人胰岛素B链第28位脯氨酸替换为门冬氨酸，减少六聚体形成，皮下吸收更快，更接近生理性餐时胰岛素分泌，降低餐后血糖效果好。',
'皮下注射后10～20分钟起效，1～3小时达最大作用，作用持续3～5小时。',
'糖尿病患者的餐时血糖控制（门冬胰岛素）；门冬胰岛素30用于需要同时控制基础和餐后血糖的糖尿病患者。',
'皮下注射。门冬胰岛素：紧邻餐前注射（必要时可在餐后立即注射），剂量个体化，通常与中长效胰岛素联合使用。门冬胰岛素30：早、晚餐前即时注射，一日2次，剂量根据血糖调整。门冬胰岛素亦可用于胰岛素泵持续皮下输注，或在医疗监护下静脉使用。',
'低血糖反应；注射部位反应、脂肪增生或萎缩；体重增加；少见过敏反应、屈光不正及水肿。',
'低血糖发作时禁用；对门冬胰岛素或其辅料过敏者禁用。',
'因起效快，注射后必须立即进餐；注射部位轮换；饮酒、运动、漏餐时注意低血糖；合并其他疾病或合用影响血糖的药物时应调整剂量；门冬胰岛素30不可静脉注射或用于胰岛素泵。',
'过量可致低血糖，处理同其他胰岛素。',
'可用于妊娠期糖尿病，应密切监测血糖并调整剂量。哺乳期妇女可使用。',
'门冬胰岛素可用于2岁以上儿童，门冬胰岛素30可用于10岁以上儿童，剂量个体化。',
'老年人易发生低血糖，应加强监测。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011203', 301);

-- 302 格列本脲
INSERT INTO XYIndex (ID, GenericName) VALUES (302, '格列本脲');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (302, '格列本脲', 'glbn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (302,
'化学药品说明书',
'片剂：2.5mg',
'本品为白色片。',
'主要成分为格列本脲（优降糖），为第二代磺酰脲类口服降血糖药。',
'刺激胰岛β细胞分泌胰岛素，降糖作用强；亦可增加外周组织对胰岛素的敏感性。需有一定胰岛β细胞功能方可发挥作用。',
'口服吸收快，2～5小时达血药峰浓度；血浆蛋白结合率约95%，作用持续约24小时；消除半衰期约10小时，在肝内代谢，约50%经胆汁、50%经肾排泄。',
'单用饮食控制疗效不满意的轻、中度2型糖尿病，患者胰岛β细胞有一定的分泌胰岛素功能，且无严重并发症。',
'口服，早餐前或早餐及第一次正餐前服用。开始一次2.5mg，一日1次，以后每隔一周增加2.5mg，一般用量一日5～10mg，最大用量一日不超过15mg；一日剂量超过10mg时宜分2次服用。',
'低血糖（可严重而持久，尤其老年人及肝肾功能不全者）；恶心、上腹部不适、食欲减退；皮疹、瘙痒；偶见氨基转移酶升高、胆汁淤积性黄疸、血细胞减少；体重增加。',
'1型糖尿病患者禁用；2型糖尿病伴酮症酸中毒、昏迷、严重烧伤、感染、外伤和重大手术等应激情况者禁用；肝、肾功能不全者禁用；对磺胺类药物过敏者禁用；白细胞减少者禁用；孕妇及哺乳期妇女禁用。',
'警示（心血管死亡风险）：UGDP研究中，口服甲苯磺丁脲的2型糖尿病患者心血管死亡率约为单纯饮食治疗者的2.5倍；该研究虽只涉及甲苯磺丁脲，出于安全考虑，此警示被认为适用于所有磺酰脲类口服降糖药，用药前应告知患者。用药期间定期监测血糖、尿糖、肝肾功能及血常规；注意低血糖，尤其进食减少、饮酒、剧烈运动时；体质虚弱、高热、恶心呕吐、甲状腺功能亢进者慎用；与β受体阻滞剂合用可掩盖低血糖症状；老年人慎用。',
'过量可致严重而持久的低血糖，应立即给予葡萄糖，并持续监测血糖24～72小时，必要时持续静脉滴注葡萄糖。',
'孕妇禁用，妊娠期糖尿病应改用胰岛素。可分泌入乳汁，哺乳期妇女禁用。',
'儿童用药的安全性和有效性尚未确立，不推荐使用。',
'老年人易发生严重持久的低血糖，应慎用或选用其他降糖药。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011203', 302);

-- 303 格列吡嗪
INSERT INTO XYIndex (ID, GenericName) VALUES (303, '格列吡嗪');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (303, '格列吡嗪', 'glbq');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (303,
'化学药品说明书',
'片剂：2.5mg、5mg' || CHAR(13) || CHAR(10) || '胶囊：5mg' || CHAR(13) || CHAR(10) || '控释片：5mg',
'片剂为白色片；控释片为薄膜衣片。',
'主要成分为格列吡嗪，为第二代磺酰脲类口服降血糖药。',
'刺激胰岛β细胞分泌胰岛素，并增加胰岛素敏感性；起效快，作用时间较短，低血糖风险低于格列本脲。',
'口服吸收快而完全，1～3小时达血药峰浓度；血浆蛋白结合率约98%，消除半衰期约3～7小时；在肝内代谢为无活性产物，主要经肾排泄。',
'经饮食控制及体育锻炼2～3个月疗效不满意的轻、中度2型糖尿病，患者胰岛β细胞有一定的分泌胰岛素功能，且无急性并发症。',
'口服，餐前30分钟服用。普通片：开始一日2.5～5mg，早餐前服用，以后根据血糖每隔数日增加2.5～5mg，一日剂量超过15mg时应分2～3次餐前服用，一日最大剂量不超过30mg。控释片：一次5mg，一日1次，早餐时服用，最大一日20mg，整片吞服。',
'低血糖；恶心、腹泻、上腹不适；头痛、头晕；皮疹、瘙痒；偶见肝功能异常、血细胞减少。',
'1型糖尿病患者禁用；糖尿病酮症酸中毒、昏迷、严重烧伤、感染、外伤和重大手术等应激情况者禁用；严重肝、肾功能不全者禁用；对磺胺类药物过敏者禁用；白细胞减少者禁用；孕妇及哺乳期妇女禁用。',
'警示（心血管死亡风险）：UGDP研究中，口服甲苯磺丁脲的2型糖尿病患者心血管死亡率约为单纯饮食治疗者的2.5倍；该研究虽只涉及甲苯磺丁脲，出于安全考虑，此警示被认为适用于所有磺酰脲类口服降糖药，用药前应告知患者。用药期间监测血糖；注意低血糖，进食减少、饮酒、剧烈运动时尤甚；体质虚弱、高热、甲状腺功能亢进、老年人慎用；控释片用于胃肠道严重狭窄者慎用。',
'过量可致低血糖，应给予葡萄糖并监测血糖。',
'孕妇禁用，妊娠期糖尿病应改用胰岛素。可分泌入乳汁，哺乳期妇女禁用。',
'儿童用药的安全性和有效性尚未确立，不推荐使用。',
'老年人应从小剂量开始（一日2.5mg），注意低血糖。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011203', 303);

-- 304 苯海拉明
INSERT INTO XYIndex (ID, GenericName) VALUES (304, '苯海拉明');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (304, '苯海拉明', 'bhlm');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (304,
'化学药品说明书',
'盐酸苯海拉明片：25mg' || CHAR(13) || CHAR(10) || '盐酸苯海拉明注射液：1ml:20mg',
'片剂为白色片；注射液为无色澄明液体。',
'主要成分为盐酸苯海拉明，为乙醇胺类第一代抗组胺药。',
'竞争性阻断组胺H1受体，对抗组胺所致的毛细血管扩张、通透性增加及平滑肌收缩；有明显的中枢抑制作用（镇静、催眠）和抗胆碱作用，并有镇吐、抗晕动及局部麻醉作用。',
'口服吸收迅速，15～60分钟起效，1～4小时达血药峰浓度，作用持续4～6小时；可透过血脑屏障，消除半衰期约4～8小时，在肝内代谢，经肾排泄。',
'皮肤黏膜过敏性疾病，如荨麻疹、过敏性鼻炎、皮肤瘙痒症、药疹；急性过敏反应（辅助治疗）；晕动病的预防和治疗；亦可用于失眠的短期治疗及帕金森病、药物引起的锥体外系反应。',
'口服：成人一次25～50mg，一日2～3次，餐后服用；预防晕动病宜在旅行前1～2小时服用。深部肌内注射：一次20mg，一日1～2次。',
'头晕、头痛、嗜睡、乏力、注意力不集中；口干、视物模糊、便秘、排尿困难；偶见皮疹、粒细胞减少、反常兴奋（儿童多见）。',
'对本品及其他乙醇胺类药物过敏者禁用；重症肌无力、闭角型青光眼、前列腺增生伴尿潴留者禁用；新生儿及早产儿禁用。',
'服药期间不得驾驶车、船或从事高空作业、机械作业及操作精密仪器；不宜与其他中枢抑制药或酒精同用；幽门十二指肠梗阻、消化性溃疡致幽门狭窄、膀胱颈梗阻、甲状腺功能亢进、心血管病、高血压者慎用；有交叉过敏。',
'过量可致中枢抑制或兴奋（儿童多见兴奋、幻觉、惊厥）、抗胆碱中毒症状、心律失常。应洗胃、对症支持治疗，惊厥可用地西泮。',
'可透过胎盘，孕妇慎用。可分泌入乳汁，哺乳期妇女不宜使用。',
'新生儿及早产儿禁用。儿童口服一次按体重1mg/kg，一日2～3次；儿童易出现反常兴奋，应慎用。',
'老年人对中枢抑制和抗胆碱作用敏感，易出现头晕、嗜睡、意识模糊及尿潴留，应慎用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0113', 304);

-- 305 异丙嗪
INSERT INTO XYIndex (ID, GenericName) VALUES (305, '异丙嗪');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (305, '异丙嗪', 'ybq');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (305,
'化学药品说明书',
'盐酸异丙嗪片：12.5mg、25mg' || CHAR(13) || CHAR(10) || '盐酸异丙嗪注射液：1ml:25mg、2ml:50mg',
'片剂为白色片或糖衣片；注射液为无色澄明液体。',
'主要成分为盐酸异丙嗪（非那根），为吩噻嗪类抗组胺药。',
'吩噻嗪类H1受体拮抗剂，抗组胺作用较强而持久；有明显的中枢镇静作用，并有抗胆碱、镇吐、抗晕动作用，可增强麻醉药、镇痛药和催眠药的作用。',
'口服吸收良好，20分钟起效，作用持续4～6小时，有时可达12小时；肌内注射吸收迅速；在肝内代谢，经肾和胆汁排泄。',
'皮肤黏膜过敏性疾病（过敏性鼻炎、荨麻疹、血管神经性水肿、药疹等）；晕动病；镇静、催眠，与镇痛药合用于术前、术后及产科；恶心、呕吐的防治；与氯丙嗪、哌替啶组成冬眠合剂。',
'口服：抗过敏一次12.5mg，一日4次，餐后及睡前服用，必要时睡前25mg；止吐开始25mg，必要时每4～6小时12.5～25mg；晕动病出发前30分钟服25mg，必要时每日2次；镇静催眠一次25～50mg，睡前服用。肌内注射：抗过敏一次25mg，必要时2小时后重复，严重过敏时可用肌内注射25～50mg，最高量不得超过100mg。',
'嗜睡、头晕、反应迟钝最常见；口干、视物模糊、排尿困难；增加皮肤光敏感性；偶见低血压、心动过速、锥体外系反应；大剂量可致意识障碍、呼吸抑制；静脉注射外渗或动脉内注射可致严重组织损伤及坏疽。',
'2岁以下儿童禁用（可致致命性呼吸抑制）；对吩噻嗪类过敏者禁用；昏迷患者禁用。',
'服药期间不得驾驶或操作机器；闭角型青光眼、前列腺增生、幽门十二指肠梗阻、肝功能不全、骨髓抑制、癫痫、心血管疾病、呼吸功能受损（如睡眠呼吸暂停）者慎用；注射剂首选深部肌内注射，避免皮下及动脉内注射；与其他中枢抑制药合用应减量；避免日光暴晒。',
'过量可致深度镇静、呼吸抑制、低血压、锥体外系症状及惊厥（儿童可出现兴奋、幻觉）。应洗胃、对症支持治疗，低血压可用去甲肾上腺素（不宜用肾上腺素）。',
'孕妇在临产前1～2周应停用，以免新生儿黄疸、锥体外系症状；妊娠期使用应权衡利弊。可分泌入乳汁，哺乳期妇女不宜使用。',
'2岁以下儿童禁用。2岁以上儿童抗过敏一次按体重0.125mg/kg，每4～6小时1次，或睡前0.25～0.5mg/kg；止吐一次0.25～0.5mg/kg，必要时每4～6小时1次；须使用最低有效剂量。',
'老年人易出现头晕、呆滞、低血压及锥体外系症状，应减量慎用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0113', 305);

-- 306 赛庚啶
INSERT INTO XYIndex (ID, GenericName) VALUES (306, '赛庚啶');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (306, '赛庚啶', 'sgd');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (306,
'化学药品说明书',
'盐酸赛庚啶片：2mg',
'本品为白色片。',
'主要成分为盐酸赛庚啶，为哌啶类第一代抗组胺药。',
'组胺H1受体拮抗剂，并有较强的抗5-羟色胺作用和一定的抗胆碱作用；有中枢镇静作用，可刺激食欲。',
'口服吸收良好，作用持续约8小时；在肝内代谢，主要经肾排泄。',
'过敏性疾病，如荨麻疹、丘疹性荨麻疹、湿疹、皮肤瘙痒、过敏性鼻炎等。',
'口服。成人一次2～4mg，一日2～3次。',
'嗜睡、口干、乏力、头晕、恶心；食欲增加、体重增加；偶见排尿困难、视物模糊。',
'青光眼、尿潴留、幽门梗阻患者禁用；孕妇及哺乳期妇女禁用；新生儿及早产儿禁用；对本品过敏者禁用。',
'服药期间不得驾驶机、车、船，从事高空作业、机械作业及操作精密仪器；不宜与酒精及其他中枢抑制药同用；老年人慎用。',
'过量可致中枢抑制或兴奋、抗胆碱中毒表现，应洗胃并对症支持治疗。',
'孕妇及哺乳期妇女禁用。',
'新生儿及早产儿禁用，2岁以下婴幼儿不宜使用；2～6岁一次1mg，一日2～3次；7～14岁一次2mg，一日2～3次。',
'老年人对本品敏感，易出现头晕、嗜睡、尿潴留，应慎用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0113', 306);

-- 307 环孢素
INSERT INTO XYIndex (ID, GenericName) VALUES (307, '环孢素');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (307, '环孢素', 'hbs');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (307,
'化学药品说明书',
'软胶囊：10mg、25mg、50mg、100mg' || CHAR(13) || CHAR(10) || '口服溶液：50ml:5g' || CHAR(13) || CHAR(10) || '注射液：5ml:250mg',
'软胶囊内容物为淡黄色油状液体；注射液为淡黄色至棕黄色澄明油状液体。',
'主要成分为环孢素，为钙调磷酸酶抑制剂类免疫抑制剂。',
'与亲环素结合后抑制钙调磷酸酶，阻断T淋巴细胞白细胞介素-2等细胞因子的转录，选择性抑制T细胞活化和增殖；不抑制骨髓造血。',
'口服吸收不完全且个体差异大（微乳化剂型生物利用度较高且稳定），1.5～2小时达血药峰浓度；主要分布于血细胞和组织中；经肝CYP3A4代谢，主要经胆汁排泄，消除半衰期约6～20小时。治疗窗窄，需监测全血谷浓度。',
'预防肾、肝、心、骨髓等器官或组织移植后的排斥反应；治疗移植物抗宿主病；内源性葡萄膜炎、银屑病、特应性皮炎、类风湿关节炎、肾病综合征等免疫性疾病。',
'器官移植：口服起始一日10～15mg/kg，分2次服用（术前4～12小时开始），1～2周后逐渐减至维持量一日2～6mg/kg，根据全血谷浓度调整。静脉滴注（不能口服时）：剂量为口服剂量的1/3，以0.9%氯化钠注射液或5%葡萄糖注射液稀释，2～6小时滴完。自身免疫性疾病：一日2.5～5mg/kg，分2次服用。',
'肾毒性（血肌酐升高，剂量相关）；高血压；肝功能异常；震颤、头痛、感觉异常；多毛、牙龈增生；高钾血症、低镁血症、高尿酸血症、高脂血症；感染及肿瘤（尤其淋巴瘤和皮肤癌）风险增加；注射剂可致过敏反应（与聚氧乙烯蓖麻油有关）。',
'对环孢素或其辅料（包括聚氧乙烯蓖麻油）过敏者禁用；肾功能异常（用于非移植适应症时）、未控制的高血压、恶性肿瘤患者禁用（非移植适应症）。',
'必须在有经验的医师指导下使用，定期监测全血谷浓度、肾功能、肝功能、血压、血钾及血脂；与CYP3A4抑制剂（如酮康唑、红霉素、地尔硫䓬）或诱导剂（如利福平、苯妥英）合用会明显改变血药浓度；避免与肾毒性药物合用；避免接种活疫苗；葡萄柚汁可升高血药浓度；不同剂型之间转换须监测血药浓度。',
'过量可致肾功能损害、肝功能损害、高血压、神经毒性，应停药、对症支持治疗，口服过量早期可催吐或洗胃，血液透析不能有效清除。',
'可透过胎盘，孕妇用药应权衡利弊（妊娠C类），移植后孕妇可在严密监护下使用。可分泌入乳汁，哺乳期妇女用药期间不宜哺乳。',
'1岁以上儿童的剂量与成人相近（按体重计算），部分患儿需要更高剂量，须监测血药浓度。',
'老年人肾功能减退，更易发生肾毒性和高血压，应慎用并加强监测。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0114', 307);

-- 308 硫唑嘌呤
INSERT INTO XYIndex (ID, GenericName) VALUES (308, '硫唑嘌呤');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (308, '硫唑嘌呤', 'lzpl');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (308,
'化学药品说明书',
'片剂：50mg、100mg',
'本品为淡黄色片或薄膜衣片。',
'主要成分为硫唑嘌呤，为嘌呤类似物免疫抑制剂。',
'在体内转化为6-巯基嘌呤，干扰嘌呤合成，抑制DNA合成，从而抑制T、B淋巴细胞增殖，具有免疫抑制作用；起效较慢，需数周至数月。',
'口服吸收良好，1～2小时达血药峰浓度；在体内迅速转化为6-巯基嘌呤，再经硫嘌呤甲基转移酶（TPMT）及黄嘌呤氧化酶代谢，代谢物主要经肾排泄。',
'器官移植（如肾移植）后预防排斥反应（与糖皮质激素等合用）；类风湿关节炎、系统性红斑狼疮、自身免疫性肝炎、炎性肠病、皮肌炎、血管炎等自身免疫性疾病。',
'口服。器官移植：一日2～5mg/kg，维持量一日1～3mg/kg。自身免疫性疾病：起始一日1mg/kg，分1～2次服用，根据疗效和耐受性6～8周后可逐渐增加，一日最大不超过2.5mg/kg。与别嘌醇合用时本品剂量须减至常规剂量的1/4。',
'骨髓抑制（白细胞、血小板减少，贫血），TPMT活性低下者风险高；恶心、呕吐、食欲减退；肝毒性（胆汁淤积、肝静脉闭塞病）；胰腺炎；感染风险增加；长期使用可增加恶性肿瘤（淋巴瘤、皮肤癌）风险；过敏反应（发热、皮疹、关节痛）。',
'对硫唑嘌呤或6-巯基嘌呤过敏者禁用；孕妇禁用（除非利大于弊）。',
'用药前宜检测TPMT或NUDT15基因型；治疗前8周每周检查血常规，以后每月或至少每3个月检查1次，并定期检查肝功能；与别嘌醇、非布司他合用须大幅减量或避免合用；避免接种活疫苗；避免日晒以降低皮肤癌风险。',
'过量主要表现为骨髓抑制，可伴感染、出血，应停药、对症支持治疗，可经血液透析部分清除。',
'动物试验有致畸作用，孕妇应避免使用，确有必要时须权衡利弊（妊娠D类）；用药期间及停药后一段时间内应避孕。代谢物可分泌入乳汁，哺乳期妇女用药应权衡利弊。',
'儿童剂量按体重计算，与成人相近，须监测血常规。',
'老年人骨髓储备较差，应使用较低剂量并加强监测。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0114', 308);

-- 309 吗替麦考酚酯
INSERT INTO XYIndex (ID, GenericName) VALUES (309, '吗替麦考酚酯');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (309, '吗替麦考酚酯', 'mtmkfz');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (309,
'化学药品说明书',
'片剂：0.25g、0.5g' || CHAR(13) || CHAR(10) || '胶囊：0.25g' || CHAR(13) || CHAR(10) || '分散片：0.25g、0.5g',
'片剂为薄膜衣片；胶囊内容物为白色或类白色粉末。',
'主要成分为吗替麦考酚酯（霉酚酸酯），为霉酚酸的前体药物。',
'在体内水解为活性代谢物霉酚酸，可逆性抑制次黄嘌呤单核苷酸脱氢酶，阻断鸟嘌呤核苷酸的从头合成，选择性抑制T、B淋巴细胞增殖及抗体形成。',
'口服后迅速吸收并水解为霉酚酸，生物利用度约94%；霉酚酸血浆蛋白结合率约97%，存在肝肠循环，消除半衰期约17小时，主要以葡萄糖醛酸结合物经肾排泄。',
'与环孢素或他克莫司及糖皮质激素合用，预防肾、肝、心脏移植后的排斥反应；亦用于狼疮肾炎等自身免疫性疾病。',
'口服，空腹服用。肾移植：一次1g，一日2次，于移植后72小时内开始；心、肝移植：一次1～1.5g，一日2次。严重慢性肾功能不全者（肾小球滤过率低于25ml/min）一日剂量不超过2g。',
'腹泻、恶心、呕吐、腹痛等胃肠道反应；白细胞减少、贫血、血小板减少；感染（包括巨细胞病毒、单纯疱疹病毒感染及进行性多灶性白质脑病）；淋巴瘤及其他恶性肿瘤风险增加；致畸性。',
'对吗替麦考酚酯或霉酚酸过敏者禁用；孕妇禁用；未采取高效避孕措施的育龄妇女禁用；哺乳期妇女禁用。',
'育龄妇女用药前须排除妊娠，用药期间及停药后6周内采取有效避孕措施；定期检查血常规（第1个月每周1次，第2、3个月每月2次，以后每月1次）；消化系统活动性严重疾病者慎用；避免接种活疫苗；不宜与硫唑嘌呤合用；与含铝镁抗酸药、考来烯胺合用可降低吸收。',
'过量可致胃肠道反应及骨髓抑制加重，应对症支持治疗，考来烯胺可促进霉酚酸排泄。',
'可致流产和胎儿畸形，孕妇禁用（妊娠D类）。哺乳期妇女禁用。',
'儿童肾移植一次按体表面积600mg/m²，一日2次，最大一日2g；应在专科医师指导下使用。',
'老年人感染等不良反应风险增加，应加强监测。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0114', 309);

-- 310 环磷酰胺
INSERT INTO XYIndex (ID, GenericName) VALUES (310, '环磷酰胺');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (310, '环磷酰胺', 'hlxa');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (310,
'化学药品说明书',
'注射用环磷酰胺：0.1g、0.2g、0.5g、1.0g' || CHAR(13) || CHAR(10) || '片剂：50mg',
'注射用粉末为白色结晶或结晶性粉末；片剂为白色片或糖衣片。',
'主要成分为环磷酰胺，为氮芥类烷化剂。',
'细胞周期非特异性烷化剂，本身无活性，在肝内经CYP450活化为磷酰胺氮芥，与DNA发生交叉联结，抑制DNA合成和细胞分裂；抗瘤谱广，并有较强的免疫抑制作用。',
'口服吸收良好，生物利用度约75%，1小时达血药峰浓度；在肝内活化，消除半衰期约4～6.5小时；代谢物（包括丙烯醛）主要经肾排泄。',
'恶性淋巴瘤、多发性骨髓瘤、白血病、乳腺癌、卵巢癌、肺癌、神经母细胞瘤、横纹肌肉瘤及骨肉瘤等；也用于自身免疫性疾病（如系统性红斑狼疮、狼疮肾炎、血管炎、肾病综合征）及器官移植后的免疫抑制。',
'静脉注射或静脉滴注：成人单药一次500～1000mg/m²，以0.9%氯化钠注射液稀释，每周1次，连用2次，休息1～2周重复；联合化疗一次500～600mg/m²。口服：抗肿瘤一日2～4mg/kg，连用10～14日，休息1～2周重复。具体方案按肿瘤类型和联合方案确定。',
'骨髓抑制（白细胞减少为主，最低点在用药后1～2周）；出血性膀胱炎（大剂量时，由代谢物丙烯醛引起）；恶心、呕吐、脱发；性腺抑制（闭经、精子减少）；肝功能损害；大剂量可致心肌毒性；间质性肺炎；继发性恶性肿瘤。',
'对本品过敏者禁用；严重骨髓抑制者禁用；孕妇及哺乳期妇女禁用；尿路梗阻、急性膀胱炎患者禁用。',
'须在有经验的医师指导下使用；用药期间多饮水或水化、碱化尿液，大剂量时合用美司钠预防出血性膀胱炎；定期检查血常规、肝肾功能及尿常规；肝肾功能不全者减量；避免接种活疫苗；育龄男女用药期间应避孕。',
'过量主要表现为严重骨髓抑制、出血性膀胱炎及心肌毒性，应对症支持治疗，本品可经血液透析清除。',
'有致畸、致突变作用，孕妇禁用（妊娠D类）。可分泌入乳汁，哺乳期妇女禁用。',
'儿童剂量按体表面积或体重计算，方案按专科规范执行，须密切监测血常规。',
'老年人骨髓和肾功能储备差，应减量并加强监测。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011501', 310);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0114', 310);

-- 311 异环磷酰胺
INSERT INTO XYIndex (ID, GenericName) VALUES (311, '异环磷酰胺');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (311, '异环磷酰胺', 'yhlxa');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (311,
'化学药品说明书',
'注射用异环磷酰胺：0.5g、1.0g、2.0g',
'本品为白色结晶性粉末。',
'主要成分为异环磷酰胺，为环磷酰胺的同分异构体类烷化剂。',
'细胞周期非特异性烷化剂，在肝内活化后与DNA交叉联结，抑制DNA合成；对睾丸肿瘤、软组织肉瘤等有效，与环磷酰胺无完全交叉耐药。',
'静脉给药后在肝内经CYP3A4活化，消除半衰期约4～8小时（大剂量时延长）；代谢物（包括丙烯醛和氯乙醛）主要经肾排泄。',
'睾丸癌、卵巢癌、乳腺癌、软组织肉瘤、骨肉瘤、肺癌、恶性淋巴瘤等。',
'静脉滴注。单药一次1.2～2.5g/m²，连用5日为一疗程；联合用药一次1.2～2.0g/m²，连用5日，每3～4周重复。必须同时使用美司钠（剂量为本品的20%，于给药0、4、8小时静脉注射）并充分水化。',
'出血性膀胱炎（须预防）；骨髓抑制；中枢神经系统毒性（嗜睡、精神错乱、幻觉、脑病）；肾毒性（肾小管损伤、范科尼综合征）；恶心、呕吐、脱发；心脏毒性。',
'对本品过敏者禁用；严重骨髓抑制者禁用；双侧输尿管阻塞者禁用；严重肝肾功能不全者禁用；孕妇及哺乳期妇女禁用。',
'必须合用美司钠并充分水化；用药期间监测血常规、肾功能、尿常规及神经系统症状，出现脑病应停药；避免与肾毒性药物合用；育龄男女用药期间应避孕。',
'过量主要表现为骨髓抑制、出血性膀胱炎、肾毒性和中枢神经毒性，应对症支持治疗；亚甲蓝可用于治疗异环磷酰胺脑病。',
'有致畸作用，孕妇禁用（妊娠D类）。哺乳期妇女禁用。',
'儿童用药应在专科医师指导下按体表面积计算剂量，注意肾毒性。',
'老年人肾功能减退，应减量并加强监测。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011501', 311);

-- 312 甲氨蝶呤
INSERT INTO XYIndex (ID, GenericName) VALUES (312, '甲氨蝶呤');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (312, '甲氨蝶呤', 'jadl');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (312,
'化学药品说明书',
'片剂：2.5mg' || CHAR(13) || CHAR(10) || '注射用甲氨蝶呤：5mg、0.1g、1g' || CHAR(13) || CHAR(10) || '注射液：2ml:50mg',
'片剂为黄色片；注射用粉末为橙黄色结晶性粉末或疏松块状物。',
'主要成分为甲氨蝶呤，为叶酸拮抗剂类抗代谢药。',
'竞争性抑制二氢叶酸还原酶，阻止四氢叶酸生成，抑制DNA合成，作用于细胞周期S期；小剂量时具有抗炎和免疫调节作用，用于类风湿关节炎和银屑病。',
'小剂量口服吸收良好，1～2小时达血药峰浓度；部分以多聚谷氨酸形式长期滞留于细胞内；消除半衰期约3～10小时（大剂量时延长），主要以原形经肾排泄，肾功能不全及第三间隙积液（胸腹水）时排泄延迟。',
'急性淋巴细胞白血病、绒毛膜上皮癌、恶性葡萄胎、乳腺癌、头颈部肿瘤、骨肉瘤（大剂量）、非霍奇金淋巴瘤等；类风湿关节炎、银屑病（严重顽固型）。',
'类风湿关节炎：口服一次7.5～15mg，每周1次（注意为每周1次而非每日），可根据病情逐渐增至每周20～25mg，同时补充叶酸。抗肿瘤：剂量和方案按肿瘤类型而定，如急性淋巴细胞白血病维持治疗口服一次15～20mg/m²，每周1次；大剂量疗法必须在有条件的医疗机构进行，并监测血药浓度、水化、碱化尿液及亚叶酸钙解救。',
'骨髓抑制；口腔炎、口腔溃疡、恶心、腹泻；肝毒性（氨基转移酶升高，长期使用可致肝纤维化、肝硬化）；肺毒性（间质性肺炎）；肾毒性（大剂量时）；脱发、皮疹、光敏感；致畸。误将每周1次服成每日1次可致严重甚至致死性毒性。',
'孕妇及哺乳期妇女禁用；严重肝、肾功能不全者禁用；严重骨髓抑制、免疫缺陷者禁用；酗酒或酒精性肝病患者禁用；对本品过敏者禁用；活动性感染（用于非肿瘤适应症时）者禁用。',
'必须在有经验的医师指导下使用，向患者明确用药频率（非肿瘤适应症为每周1次）；定期检查血常规、肝肾功能及胸部影像；避免与非甾体抗炎药（大剂量）、磺胺类、青霉素类、质子泵抑制剂等影响其排泄的药物合用；避免饮酒；育龄男女用药期间及停药后至少3个月内应避孕；避免接种活疫苗。',
'过量可致严重骨髓抑制、黏膜炎、肝肾损害。应尽早给予亚叶酸钙解救（剂量不低于本品剂量），水化、碱化尿液，必要时使用羧肽酶G2或高通量血液透析。',
'有致畸、致流产作用，孕妇禁用（妊娠X类）。可分泌入乳汁，哺乳期妇女禁用。',
'儿童急性淋巴细胞白血病及幼年特发性关节炎等按体表面积计算剂量，须在专科医师指导下使用。',
'老年人肾功能减退、叶酸储备不足，应减量并加强监测。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011502', 312);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010402', 312);

-- 313 氟尿嘧啶
INSERT INTO XYIndex (ID, GenericName) VALUES (313, '氟尿嘧啶');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (313, '氟尿嘧啶', 'fnmd');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (313,
'化学药品说明书',
'注射液：10ml:0.25g' || CHAR(13) || CHAR(10) || '注射用氟尿嘧啶：0.25g' || CHAR(13) || CHAR(10) || '氟尿嘧啶乳膏：5%' || CHAR(13) || CHAR(10) || '片剂：50mg',
'注射液为无色或几乎无色的澄明液体；乳膏为白色乳膏。',
'主要成分为氟尿嘧啶（5-FU），为嘧啶类似物抗代谢药。',
'在体内转化为5-氟尿嘧啶脱氧核苷酸，抑制胸苷酸合成酶，阻断DNA合成；其代谢物亦可掺入RNA干扰其功能。主要作用于S期。',
'口服吸收不规则，多采用静脉给药；静脉注射后迅速分布，可透过血脑屏障；消除半衰期约10～20分钟，主要在肝内经二氢嘧啶脱氢酶（DPD）代谢，部分以二氧化碳经肺呼出。',
'消化道肿瘤（结直肠癌、胃癌、食管癌、胰腺癌、肝癌）、乳腺癌、卵巢癌、绒毛膜上皮癌、头颈部鳞癌、膀胱癌等；乳膏外用于皮肤癌前病变及浅表皮肤癌（如日光性角化病、基底细胞癌）。',
'静脉注射：单药一日10～20mg/kg，连用5～10日，每疗程5～7g。静脉滴注：一日300～500mg/m²，连用3～5日，每次滴注时间不少于6～8小时。联合化疗按所用方案给药。腔内注射：一次500～600mg/m²，每周1次，2～4次为一疗程。乳膏：外用，一日1～2次涂于患处。',
'骨髓抑制（白细胞减少为主）；口腔黏膜炎、腹泻（可严重）、恶心、呕吐；手足综合征；脱发、色素沉着；心脏毒性（冠状动脉痉挛、心绞痛）；小脑共济失调；DPD缺乏者可致严重甚至致死性毒性。',
'对本品过敏者禁用；孕妇（妊娠早期）及哺乳期妇女禁用；伴发水痘或带状疱疹者禁用；衰弱患者禁用；已知DPD完全缺乏者禁用。',
'用药期间定期检查血常规及肝肾功能；出现严重腹泻、口腔溃疡或白细胞明显减少应停药；不宜与活疫苗同用；与亚叶酸钙合用可增效亦增毒；避免与索立夫定等抑制DPD的药物合用。',
'过量可致严重骨髓抑制、黏膜炎、腹泻，应对症支持治疗；尿苷三乙酸酯可作为解毒剂（如可获得）。',
'有致畸作用，孕妇禁用（妊娠D类）。哺乳期妇女禁用。',
'儿童用药须在专科医师指导下按体表面积计算剂量。',
'老年人对毒性较敏感，应减量并密切监测。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011502', 313);

-- 314 阿糖胞苷
INSERT INTO XYIndex (ID, GenericName) VALUES (314, '阿糖胞苷');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (314, '阿糖胞苷', 'atbg');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (314,
'化学药品说明书',
'注射用阿糖胞苷：50mg、0.1g、0.3g、0.5g、1.0g',
'本品为白色或类白色粉末或疏松块状物。',
'主要成分为阿糖胞苷（盐酸阿糖胞苷），为嘧啶类抗代谢药。',
'在细胞内转化为阿糖胞苷三磷酸，抑制DNA聚合酶并掺入DNA，阻止DNA合成，为S期特异性药物；对急性髓系白血病疗效显著。',
'口服无效；静脉给药后迅速被胞苷脱氨酶代谢为无活性的阿糖尿苷，消除半衰期约1～3小时；可部分透过血脑屏障，鞘内注射半衰期较长；主要经肾排泄。',
'急性非淋巴细胞白血病的诱导缓解和维持治疗；急性淋巴细胞白血病、慢性粒细胞白血病急变期、恶性淋巴瘤；鞘内注射用于脑膜白血病的防治。',
'静脉注射或静脉滴注：诱导缓解一日100～200mg/m²，连用5～7日（持续静脉滴注或分2次静脉注射），按联合方案给药；大剂量方案一次1～3g/m²，每12小时1次，须在有条件的医疗机构进行。鞘内注射：一次25～75mg，以不含防腐剂的0.9%氯化钠注射液溶解，每周1～2次。',
'骨髓抑制（显著）；恶心、呕吐、口腔炎、腹泻；肝功能异常；阿糖胞苷综合征（发热、肌痛、骨痛、皮疹、结膜炎）；大剂量可致小脑毒性、角膜炎、肺水肿；鞘内注射可致截瘫、头痛。',
'对本品过敏者禁用；孕妇及哺乳期妇女禁用。',
'须在有经验的医师指导下使用，定期检查血常规、肝肾功能；大剂量时使用糖皮质激素滴眼液预防角膜炎，并监测神经系统症状；鞘内注射须使用不含苯甲醇的稀释液；注意高尿酸血症，必要时合用别嘌醇并水化。',
'过量主要为严重骨髓抑制，应停药并对症支持治疗。',
'有致畸作用，孕妇禁用（妊娠D类）。哺乳期妇女禁用。',
'儿童剂量按体表面积计算，与成人相近，须在专科医师指导下使用。',
'老年人应减量并加强监测。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011502', 314);

-- 315 羟基脲
INSERT INTO XYIndex (ID, GenericName) VALUES (315, '羟基脲');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (315, '羟基脲', 'qjn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (315,
'化学药品说明书',
'片剂：0.5g' || CHAR(13) || CHAR(10) || '胶囊：0.25g、0.4g、0.5g',
'片剂为白色片；胶囊内容物为白色粉末。',
'主要成分为羟基脲，为核苷酸还原酶抑制剂类抗代谢药。',
'抑制核苷酸还原酶，阻止核糖核苷酸转化为脱氧核糖核苷酸，抑制DNA合成，为S期特异性药物；亦可增加胎儿血红蛋白生成。',
'口服吸收良好，1～4小时达血药峰浓度；可透过血脑屏障，消除半衰期约3～4小时，约一半在肝内代谢，其余以原形经肾排泄。',
'慢性粒细胞白血病（尤其用于白细胞明显增高的控制）；真性红细胞增多症、原发性血小板增多症；与放疗合用治疗头颈部鳞癌、宫颈癌；黑色素瘤。',
'口服。慢性粒细胞白血病：一日20～60mg/kg，每周2次，6周为一疗程；或一日1～2g，根据血常规调整。头颈部癌、宫颈鳞癌等与放疗合用：一次80mg/kg，每3日1次。剂量根据白细胞及血小板计数调整。',
'骨髓抑制（白细胞、血小板减少）；胃肠道反应（恶心、呕吐、腹泻、口腔炎）；皮肤色素沉着、溃疡（尤其下肢）、皮肤干燥；巨幼红细胞样改变；偶见肝肾功能损害、发热；长期使用有继发性白血病和皮肤癌风险。',
'严重骨髓抑制者禁用；孕妇及哺乳期妇女禁用；水痘、带状疱疹及各种严重感染者禁用；对本品过敏者禁用。',
'用药期间定期检查血常规、肝肾功能及尿酸；服药期间多饮水并可合用别嘌醇预防高尿酸血症；肾功能不全者减量；避免接种活疫苗；育龄男女用药期间应避孕。',
'过量可致严重骨髓抑制及皮肤黏膜毒性，应对症支持治疗。',
'有致畸作用，孕妇禁用（妊娠D类）。哺乳期妇女禁用。',
'儿童用药应在专科医师指导下按体重计算剂量。',
'老年人肾功能减退，对毒性敏感，应减量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011502', 315);

-- 316 巯嘌呤
INSERT INTO XYIndex (ID, GenericName) VALUES (316, '巯嘌呤');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (316, '巯嘌呤', 'qpl');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (316,
'化学药品说明书',
'片剂：25mg、50mg',
'本品为淡黄色片。',
'主要成分为巯嘌呤（6-巯基嘌呤），为嘌呤类似物抗代谢药。',
'在细胞内转化为硫代肌苷酸，干扰嘌呤核苷酸合成，抑制DNA和RNA合成，为S期特异性药物；亦有免疫抑制作用。',
'口服吸收不完全（约50%），首过效应明显；消除半衰期约1.5小时，在肝内经黄嘌呤氧化酶和TPMT代谢，代谢物经肾排泄。',
'急性淋巴细胞白血病（尤其维持治疗）；急性非淋巴细胞白血病；慢性粒细胞白血病急变期；绒毛膜上皮癌、恶性葡萄胎。',
'口服。白血病：一日2.5mg/kg或按体表面积一日80～100mg/m²，一次或分次服用，一般于用药后2～4周见效，根据血常规调整；维持治疗一日1.5～2.5mg/kg。绒毛膜上皮癌：一日6～6.5mg/kg，分早晚2次服用，10日为一疗程，疗程间歇3～4周。与别嘌醇合用时本品剂量须减至常规量的1/4～1/3。',
'骨髓抑制（白细胞、血小板减少），TPMT或NUDT15活性低下者风险高；肝毒性（胆汁淤积性黄疸、肝静脉闭塞病）；恶心、呕吐、食欲减退、口腔炎；胰腺炎；高尿酸血症；继发感染。',
'对本品过敏者禁用；孕妇禁用；已有严重骨髓抑制者禁用。',
'用药前宜检测TPMT/NUDT15基因型；用药期间定期检查血常规和肝功能；与别嘌醇、非布司他合用须大幅减量；肝肾功能不全者慎用；注意高尿酸血症，应多饮水；避免接种活疫苗。',
'过量可致严重骨髓抑制及肝损害，应停药并对症支持治疗，血液透析可部分清除。',
'有致畸作用，孕妇禁用（妊娠D类）。哺乳期妇女用药期间应停止哺乳。',
'儿童剂量按体表面积或体重计算，与成人相近，须在专科医师指导下使用。',
'老年人应减量并加强监测。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011502', 316);
