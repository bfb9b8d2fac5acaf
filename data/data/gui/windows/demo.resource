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
		</models>
		<shaders>
			<shader name="next" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="quit" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
		</shaders>
		<form>
			<window name="backdrop" shader="shaders\backdrop" size="1024 768 1"/>
			<static name="title" font_id="1" text_id="DEMO_TITLE" alignment="ct"/>
			<static name="greeting" scaling="true" helper="greeting_box" font_id="0" alignment="cc" text_id="DEMO_GREETING_0"/>
			<static name="para_1" link="true" helper="para_1" font_id="0"/>
			<static name="para_2" link="true" helper="para_2" font_id="0"/>
			<static name="para_3" link="true" helper="para_3" font_id="0"/>
			<static name="cyrillic" helper="cyrillic_box" font_id="0" alignment="cc" text_id="DEMO_CYRILLIC"/>
			<button name="next" model="next" select_sound="audio\game\button_select">
				<static name="label" helper="next" font_id="1" alignment="cc" text_id="DEMO_NEXT"/>
			</button>
			<button name="quit" model="quit" select_sound="audio\game\button_select">
				<static name="label" helper="quit" font_id="1" alignment="cc" text_id="DEMO_QUIT"/>
			</button>
		</form>
	</resource>
</resources>
