<?xml version="1.0" encoding="UTF-8"?>
<!-- The best-score table: ten rows of a name ("record_N") and its score
     ("score_N"), which the main menu fills, and ok. -->
<resources>
	<resource name="gui\windows\high_scores" type="form">
		<models>
			<model name="panel" quad="212 104 600 560" grow="462 359 100 50">
				<state name="appear" frames="0 1" speed="0.25"/>
				<state name="disappear" frames="1 1" speed="0.25"/>
			</model>
			<model name="title_box" quad="232 596 560 52"/>
			<model name="record_0_box" quad="232 540 400 34"/>
			<model name="score_0_box" quad="652 540 140 34"/>
			<model name="record_1_box" quad="232 502 400 34"/>
			<model name="score_1_box" quad="652 502 140 34"/>
			<model name="record_2_box" quad="232 464 400 34"/>
			<model name="score_2_box" quad="652 464 140 34"/>
			<model name="record_3_box" quad="232 426 400 34"/>
			<model name="score_3_box" quad="652 426 140 34"/>
			<model name="record_4_box" quad="232 388 400 34"/>
			<model name="score_4_box" quad="652 388 140 34"/>
			<model name="record_5_box" quad="232 350 400 34"/>
			<model name="score_5_box" quad="652 350 140 34"/>
			<model name="record_6_box" quad="232 312 400 34"/>
			<model name="score_6_box" quad="652 312 140 34"/>
			<model name="record_7_box" quad="232 274 400 34"/>
			<model name="score_7_box" quad="652 274 140 34"/>
			<model name="record_8_box" quad="232 236 400 34"/>
			<model name="score_8_box" quad="652 236 140 34"/>
			<model name="record_9_box" quad="232 198 400 34"/>
			<model name="score_9_box" quad="652 198 140 34"/>
			<model name="ok" quad="432 124 160 56" uv="0.5 0.5" order="1"/>
		</models>
		<shaders>
			<shader name="panel" diffuse="textures\hint_panel" clamp="true"/>
			<shader name="ok" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
		</shaders>
		<form>
			<window name="panel" model="panel" color="0.85 0.95 0.85 1"/>
			<static name="title" helper="title_box" font_id="2" alignment="cc" text_id="RECORDS_TITLE"/>
			<static name="record_0" helper="record_0_box" font_id="0" alignment="lc"/>
			<static name="score_0" helper="score_0_box" font_id="0" alignment="rc"/>
			<static name="record_1" helper="record_1_box" font_id="0" alignment="lc"/>
			<static name="score_1" helper="score_1_box" font_id="0" alignment="rc"/>
			<static name="record_2" helper="record_2_box" font_id="0" alignment="lc"/>
			<static name="score_2" helper="score_2_box" font_id="0" alignment="rc"/>
			<static name="record_3" helper="record_3_box" font_id="0" alignment="lc"/>
			<static name="score_3" helper="score_3_box" font_id="0" alignment="rc"/>
			<static name="record_4" helper="record_4_box" font_id="0" alignment="lc"/>
			<static name="score_4" helper="score_4_box" font_id="0" alignment="rc"/>
			<static name="record_5" helper="record_5_box" font_id="0" alignment="lc"/>
			<static name="score_5" helper="score_5_box" font_id="0" alignment="rc"/>
			<static name="record_6" helper="record_6_box" font_id="0" alignment="lc"/>
			<static name="score_6" helper="score_6_box" font_id="0" alignment="rc"/>
			<static name="record_7" helper="record_7_box" font_id="0" alignment="lc"/>
			<static name="score_7" helper="score_7_box" font_id="0" alignment="rc"/>
			<static name="record_8" helper="record_8_box" font_id="0" alignment="lc"/>
			<static name="score_8" helper="score_8_box" font_id="0" alignment="rc"/>
			<static name="record_9" helper="record_9_box" font_id="0" alignment="lc"/>
			<static name="score_9" helper="score_9_box" font_id="0" alignment="rc"/>
			<button name="ok" model="ok" select_sound="audio\game\button_select">
				<static name="label" helper="ok" font_id="1" alignment="cc" text_id="OK"/>
			</button>
		</form>
	</resource>
</resources>
