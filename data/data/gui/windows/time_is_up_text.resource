<?xml version="1.0" encoding="UTF-8"?>
<!-- The text a lost level shows when its clock has run out: it grows in and
     holds for one and a half seconds, then leaves by itself for the stage map. -->
<resources>
	<resource name="gui\windows\time_is_up_text" type="form">
		<models>
			<model name="panel" quad="312 334 400 100" grow="462 359 100 50">
				<state name="appear" frames="0 1" speed="0.25"/>
				<state name="working" frames="1 1" speed="1.5"/>
				<state name="disappear" frames="1 1" speed="0.25"/>
			</model>
		</models>
		<shaders>
			<shader name="panel" diffuse="textures\hint_panel" clamp="true"/>
		</shaders>
		<form>
			<window name="panel" model="panel"/>
			<static name="text" helper="panel" font_id="1" alignment="cc" text_id="TIME_IS_UP"/>
		</form>
	</resource>
</resources>
