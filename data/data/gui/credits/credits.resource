<?xml version="1.0" encoding="UTF-8"?>
<!-- The credits: a picture that slides in over two seconds (its "working" animation),
     then the game shows its "press key" line below it. -->
<resources>
	<resource name="gui\credits\credits" type="form">
		<models>
			<model name="picture" quad="112 84 800 600" grow="112 -516 800 600">
				<state name="working" frames="0 1" speed="2"/>
			</model>
			<model name="caption_box" quad="112 700 800 48"/>
		</models>
		<shaders>
			<shader name="picture" diffuse="textures\rings"/>
		</shaders>
		<form>
			<window name="picture" model="picture"/>
			<static name="caption" helper="caption_box" font_id="1" alignment="cc" text_id="CREDITS"/>
		</form>
	</resource>
</resources>
