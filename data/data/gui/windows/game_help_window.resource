<?xml version="1.0" encoding="UTF-8"?>
<!-- The hint text: a panel at the top left of the screen with the hint's
     text; the game flow moves the form down when a pointer would lie under it. -->
<resources>
	<resource name="gui\windows\game_help_window" type="form">
		<models>
			<model name="panel" quad="20 628 480 120" grow="20 628 480 120">
				<state name="move" frames="0 1" speed="0.6"/>
			</model>
			<model name="text_box" quad="40 640 440 96"/>
		</models>
		<shaders>
			<shader name="panel" diffuse="textures\hint_panel" clamp="true"/>
		</shaders>
		<form>
			<window name="game_help_window" model="panel"/>
			<static name="text" helper="text_box" font_id="0" alignment="cc"/>
		</form>
	</resource>
</resources>
