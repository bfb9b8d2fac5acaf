<?xml version="1.0" encoding="UTF-8"?>
<!-- The help page of the main menu: a title, six lines of rules and the
     return button. -->
<resources>
	<resource name="gui\windows\help" type="form">
		<models>
			<model name="panel" quad="162 124 700 520" grow="462 359 100 50">
				<state name="appear" frames="0 1" speed="0.25"/>
				<state name="disappear" frames="1 1" speed="0.25"/>
			</model>
			<model name="title_box" quad="182 572 660 52"/>
			<model name="line_0" quad="182 500 660 44"/>
			<model name="line_1" quad="182 450 660 44"/>
			<model name="line_2" quad="182 400 660 44"/>
			<model name="line_3" quad="182 350 660 44"/>
			<model name="line_4" quad="182 300 660 44"/>
			<model name="line_5" quad="182 250 660 44"/>
			<model name="return_btn" quad="412 144 200 56" uv="0.5 0.5" order="1"/>
		</models>
		<shaders>
			<shader name="panel" diffuse="textures\hint_panel" clamp="true"/>
			<shader name="return_btn" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
		</shaders>
		<form>
			<window name="panel" model="panel" color="0.95 0.9 0.8 1"/>
			<static name="title" helper="title_box" font_id="2" alignment="cc" text_id="HELP_MENU_TITLE"/>
			<static name="line_0" helper="line_0" font_id="0" alignment="lc" text_id="HELP_MENU_LINE_0"/>
			<static name="line_1" helper="line_1" font_id="0" alignment="lc" text_id="HELP_MENU_LINE_1"/>
			<static name="line_2" helper="line_2" font_id="0" alignment="lc" text_id="HELP_MENU_LINE_2"/>
			<static name="line_3" helper="line_3" font_id="0" alignment="lc" text_id="HELP_MENU_LINE_3"/>
			<static name="line_4" helper="line_4" font_id="0" alignment="lc" text_id="HELP_MENU_LINE_4"/>
			<static name="line_5" helper="line_5" font_id="0" alignment="lc" text_id="HELP_MENU_LINE_5"/>
			<button name="return_btn" model="return_btn" select_sound="audio\game\button_select">
				<static name="label" helper="return_btn" font_id="1" alignment="cc" text_id="MENU_RETURN"/>
			</button>
		</form>
	</resource>
</resources>
