<?xml version="1.0" encoding="UTF-8"?>
<!-- The newspaper of location 3: a printed page with its date, a headline
     and three lines, closed by "exit_to_stage_screen". No "appear": the
     page fades in and out as a whole -->
<resources>
	<resource name="gui\newspaper\newspaper_3" type="form">
		<models>
			<model name="page" quad="162 40 700 690"/>
			<model name="date_box" quad="202 650 620 30"/>
			<model name="headline_box" quad="202 580 620 56"/>
			<model name="line_0_box" quad="202 480 620 36"/>
			<model name="line_1_box" quad="202 440 620 36"/>
			<model name="line_2_box" quad="202 400 620 36"/>
			<model name="exit_to_stage_screen" quad="432 70 160 56" uv="0.5 0.5" order="1"/>
		</models>
		<shaders>
			<shader name="page" diffuse="textures\newspaper_3" clamp="true"/>
			<shader name="exit_to_stage_screen" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
		</shaders>
		<form>
			<window name="page" model="page"/>
			<static name="date" helper="date_box" font_id="0" alignment="cc" text_id="newspaper_date_3" color="0.1 0.1 0.1 1"/>
			<static name="headline" helper="headline_box" font_id="1" alignment="cc" text_id="NEWSPAPER_3_TITLE" color="0.1 0.1 0.1 1"/>
			<static name="line_0" helper="line_0_box" font_id="0" alignment="cc" text_id="NEWSPAPER_3_LINE_0" color="0.15 0.15 0.15 1"/>
			<static name="line_1" helper="line_1_box" font_id="0" alignment="cc" text_id="NEWSPAPER_3_LINE_1" color="0.15 0.15 0.15 1"/>
			<static name="line_2" helper="line_2_box" font_id="0" alignment="cc" text_id="NEWSPAPER_3_LINE_2" color="0.15 0.15 0.15 1"/>
			<button name="exit_to_stage_screen" model="exit_to_stage_screen" select_sound="audio\game\button_select">
				<static name="label" helper="exit_to_stage_screen" font_id="1" alignment="cc" text_id="NEWSPAPER_CLOSE"/>
			</button>
		</form>
	</resource>
</resources>
