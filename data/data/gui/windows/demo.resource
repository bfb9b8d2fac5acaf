<?xml version="1.0" encoding="UTF-8"?>
<!-- The demo screen. Model places are in GUI units (1024 x 768, origin at the
     bottom left); "quad", "uv" and "grow" tell the data builder how to draw
     each model's file and are not read by the game. -->
<resources>
	<resource name="gui\windows\demo" type="form">
		<models>
			<model name="next" quad="302 120 200 64" uv="0.5 0.5" order="1"/>
			<model name="quit" quad="522 120 200 64" uv="0.5 0.5" order="1"/>
			<model name="greeting_box" quad="162 560 700 64" grow="462 582 100 20">
				<state name="appear" frames="0 1" speed="0.6"/>
			</model>
			<model name="para_1" quad="112 440 800 40"/>
			<model name="para_2" quad="112 400 800 40"/>
			<model name="para_3" quad="112 360 800 40"/>
			<model name="cyrillic_box" quad="162 260 700 48"/>
			<model name="menu_1" quad="6 560 100 40" uv="0.5 0.5"/>
			<model name="menu_2" quad="6 510 100 40" uv="0.5 0.5"/>
			<model name="menu_3" quad="6 460 100 40" uv="0.5 0.5"/>
			<model name="story_box" quad="112 192 560 62" grow="342 213 100 20">
				<state name="appear" frames="0 1" speed="0.6"/>
			</model>
			<model name="edit_box" quad="700 200 212 44"/>
			<model name="radio_1" quad="40 40 48 48" uv="0.25 0.333333"/>
			<model name="radio_2" quad="96 40 48 48" uv="0.25 0.333333"/>
			<model name="radio_3" quad="152 40 48 48" uv="0.25 0.333333"/>
			<model name="check_1" quad="230 40 48 48" uv="0.25 0.333333"/>
			<model name="check_2" quad="286 40 48 48" uv="0.25 0.333333"/>
			<model name="slider_track" quad="370 48 200 32"/>
			<model name="slider_knob" quad="370 48 32 32" uv="0.5 0.5" order="1"/>
			<model name="scroll_inc" quad="604 48 32 32" uv="0.5 0.5"/>
			<model name="scroll_track" quad="640 48 200 32"/>
			<model name="scroll_knob" quad="640 48 32 32" uv="0.5 0.5" order="1"/>
			<model name="scroll_dec" quad="844 48 32 32" uv="0.5 0.5"/>
		</models>
		<shaders>
			<shader name="next" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="quit" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="menu_1" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="menu_2" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="menu_3" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="radio_1" diffuse="textures\check_looks" sanim="SSAT_NET" swidth="4" sheight="3" sfcount="12" sspeed="0"/>
			<shader name="radio_2" diffuse="textures\check_looks" sanim="SSAT_NET" swidth="4" sheight="3" sfcount="12" sspeed="0"/>
			<shader name="radio_3" diffuse="textures\check_looks" sanim="SSAT_NET" swidth="4" sheight="3" sfcount="12" sspeed="0"/>
			<shader name="check_1" diffuse="textures\check_looks" sanim="SSAT_NET" swidth="4" sheight="3" sfcount="12" sspeed="0"/>
			<shader name="check_2" diffuse="textures\check_looks" sanim="SSAT_NET" swidth="4" sheight="3" sfcount="12" sspeed="0"/>
			<shader name="slider_track" diffuse="textures\gradient"/>
			<shader name="slider_knob" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="scroll_inc" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="scroll_track" diffuse="textures\gradient"/>
			<shader name="scroll_knob" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="scroll_dec" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
		</shaders>
		<form>
			<window name="backdrop" shader="shaders\backdrop" size="1024 768 1"/>
			<static name="title" font_id="1" text_id="DEMO_TITLE" alignment="ct"/>
			<static name="greeting" scaling="true" helper="greeting_box" font_id="0" alignment="cc" text_id="DEMO_GREETING_0"/>
			<static name="para_1" link="true" helper="para_1" font_id="0"/>
			<static name="para_2" link="true" helper="para_2" font_id="0"/>
			<static name="para_3" link="true" helper="para_3" font_id="0"/>
			<static name="cyrillic" helper="cyrillic_box" font_id="0" alignment="cc" text_id="DEMO_CYRILLIC"/>
			<window name="menu">
				<menuitem name="play" model="menu_1" font_id="0" select_font_id="1" alignment="cc" text_id="DEMO_MENU_0"/>
				<menuitem name="shop" model="menu_2" font_id="0" select_font_id="1" alignment="cc" text_id="DEMO_MENU_1"/>
				<menuitem name="help" model="menu_3" font_id="0" select_font_id="1" alignment="cc" text_id="DEMO_MENU_2"/>
			</window>
			<text name="story" model="story_box" font_id="0" alignment="lt" border_fix="true" text_id="DEMO_STORY"/>
			<!-- The colour tints the panel once it has its quad. -->
			<window name="edit_back" color="0.1 0.12 0.3 1">
				<window name="panel" shader="shaders\panel" size="212 44 1" matrix="1 0 0 0 1 0 0 0 1 700 200 0"/>
			</window>
			<editbox name="name" model="edit_box" font_id="0" text_offset="8 8" text_width="190" text_length="24"/>
			<window name="choice">
				<radiobutton name="radio_1" model="radio_1" radio="true"/>
				<radiobutton name="radio_2" model="radio_2"/>
				<radiobutton name="radio_3" model="radio_3"/>
			</window>
			<checkbox name="check_1" model="check_1"/>
			<checkbox name="check_2" model="check_2" checked="true"/>
			<slider name="volume" model="slider_track" toddler_model="slider_knob" min="0" max="100" cur="0"/>
			<scroll name="scroll" model="scroll_track" toddler_model="scroll_knob" inc_model="scroll_inc" dec_model="scroll_dec" min="0" max="20" cur="10"/>
			<button name="next" model="next" select_sound="audio\game\button_select">
				<static name="label" helper="next" font_id="1" alignment="cc" text_id="DEMO_NEXT"/>
			</button>
			<button name="quit" model="quit" select_sound="audio\game\button_select">
				<static name="label" helper="quit" font_id="1" alignment="cc" text_id="DEMO_QUIT"/>
			</button>
		</form>
	</resource>
</resources>
