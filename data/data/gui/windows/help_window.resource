<?xml version="1.0" encoding="UTF-8"?>
<!-- The paged help, centred on the 1024 x 768 screen. A window belongs to
     page N when its "object" is "page_N"; the arrows turn the pages and "ok"
     closes the help. Every icon window has a model of its own: windows that
     named one model would share its grid and its icon. A layout sets a
     window's properties in the order of their names, so "icon" comes before
     "model" and selects nothing: the chip icon shows the grid's first cell. -->
<resources>
	<resource name="gui\windows\help_window" type="form">
		<models>
			<model name="panel" quad="162 134 700 500" grow="462 359 100 50">
				<state name="appear" frames="0 1" speed="0.25"/>
				<state name="disappear" frames="1 1" speed="0.25"/>
			</model>
			<model name="title_box" quad="182 570 660 48"/>
			<model name="line_1" quad="202 500 620 36"/>
			<model name="line_2" quad="202 464 620 36"/>
			<model name="line_3" quad="202 428 620 36"/>
			<model name="chip" quad="386 300 64 64" uv="0.25 0.5"/>
			<model name="ice" quad="546 300 64 64"/>
			<model name="key" quad="386 300 64 64"/>
			<model name="gem" quad="546 300 64 64"/>
			<model name="glow" quad="466 300 64 64"/>
			<model name="arrow_left" quad="182 154 120 56" uv="0.5 0.5" order="1"/>
			<model name="ok" quad="452 154 120 56" uv="0.5 0.5" order="1"/>
			<model name="arrow_right" quad="722 154 120 56" uv="0.5 0.5" order="1"/>
		</models>
		<shaders>
			<shader name="panel" diffuse="textures\hint_panel" clamp="true"/>
			<shader name="chip" diffuse="textures\chips" opacity="textures\chips_mask"/>
			<shader name="ice" diffuse="textures\chip_ice" opacity="textures\chip_ice_mask"/>
			<shader name="key" diffuse="textures\chip_key" opacity="textures\chip_key_mask"/>
			<shader name="gem" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="glow" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="arrow_left" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="ok" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="arrow_right" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
		</shaders>
		<form>
			<window name="panel" model="panel"/>
			<static name="title" helper="title_box" font_id="1" alignment="cc" text_id="HELP_TITLE"/>
			<static name="text_1_1" object="page_1" helper="line_1" font_id="0" alignment="cc" text_id="HELP_PAGE_1_0"/>
			<static name="text_1_2" object="page_1" helper="line_2" font_id="0" alignment="cc" text_id="HELP_PAGE_1_1"/>
			<static name="text_1_3" object="page_1" helper="line_3" font_id="0" alignment="cc" text_id="HELP_PAGE_1_2"/>
			<icon name="icon_chip" object="page_1" model="chip" icon_width="4" icon_height="2"/>
			<icon name="icon_ice" object="page_1" model="ice"/>
			<static name="text_2_1" object="page_2" helper="line_1" font_id="0" alignment="cc" text_id="HELP_PAGE_2_0"/>
			<static name="text_2_2" object="page_2" helper="line_2" font_id="0" alignment="cc" text_id="HELP_PAGE_2_1"/>
			<static name="text_2_3" object="page_2" helper="line_3" font_id="0" alignment="cc" text_id="HELP_PAGE_2_2"/>
			<icon name="icon_key" object="page_2" model="key"/>
			<icon name="icon_gem" object="page_2" model="gem"/>
			<static name="text_3_1" object="page_3" helper="line_1" font_id="0" alignment="cc" text_id="HELP_PAGE_3_0"/>
			<static name="text_3_2" object="page_3" helper="line_2" font_id="0" alignment="cc" text_id="HELP_PAGE_3_1"/>
			<static name="text_3_3" object="page_3" helper="line_3" font_id="0" alignment="cc" text_id="HELP_PAGE_3_2"/>
			<icon name="icon_glow" object="page_3" model="glow"/>
			<button name="arrow_left" model="arrow_left" select_sound="audio\game\button_select">
				<static name="label" helper="arrow_left" font_id="1" alignment="cc" text="&lt;"/>
			</button>
			<button name="ok" model="ok" select_sound="audio\game\button_select">
				<static name="label" helper="ok" font_id="1" alignment="cc" text_id="OK"/>
			</button>
			<button name="arrow_right" model="arrow_right" select_sound="audio\game\button_select">
				<static name="label" helper="arrow_right" font_id="1" alignment="cc" text="&gt;"/>
			</button>
		</form>
	</resource>
</resources>
