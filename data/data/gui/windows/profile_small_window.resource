<?xml version="1.0" encoding="UTF-8"?>
<!-- The shared name box, centred on the 1024 x 768 screen: a title, a text
     ("main_text_0" hands the lines that do not fit on to "main_text_1"), the
     name's edit box (20 characters) and ok and cancel. -->
<resources>
	<resource name="gui\windows\profile_small_window" type="form">
		<models>
			<model name="panel" quad="237 234 550 300" grow="462 359 100 50">
				<state name="appear" frames="0 1" speed="0.25"/>
				<state name="disappear" frames="1 1" speed="0.25"/>
			</model>
			<model name="title_box" quad="257 474 510 44"/>
			<model name="main_1" quad="257 426 510 36"/>
			<model name="main_2" quad="257 390 510 36"/>
			<model name="edit_box" quad="312 326 400 48"/>
			<model name="ok_btn" quad="322 254 160 56" uv="0.5 0.5" order="1"/>
			<model name="cancel_btn" quad="542 254 160 56" uv="0.5 0.5" order="1"/>
		</models>
		<shaders>
			<shader name="panel" diffuse="textures\hint_panel" clamp="true"/>
			<shader name="edit_box" diffuse="textures\gradient"/>
			<shader name="ok_btn" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="cancel_btn" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
		</shaders>
		<form>
			<window name="panel" model="panel" color="1 1 0.7 1"/>
			<static name="title_text_0" helper="title_box" font_id="1" alignment="cc"/>
			<static name="main_text_0" link="true" helper="main_1" font_id="0" alignment="cc"/>
			<static name="main_text_1" link="true" helper="main_2" font_id="0" alignment="cc"/>
			<editbox name="edit_box_name" model="edit_box" font_id="0" text_offset="10 10" text_width="380" text_length="20"/>
			<button name="ok_btn" model="ok_btn" select_sound="audio\game\button_select">
				<static name="label" helper="ok_btn" font_id="1" alignment="cc" text_id="OK"/>
			</button>
			<button name="cancel_btn" model="cancel_btn" select_sound="audio\game\button_select">
				<static name="label" helper="cancel_btn" font_id="0" alignment="cc" text_id="MENU_CANCEL"/>
			</button>
		</form>
	</resource>
</resources>
