<?xml version="1.0" encoding="UTF-8"?>
<!-- The hint pointer: a bubble asking for a click and two arrow styles, all
     at the origin so that the game flow places them at the thing pointed at.
     Every model plays "move", which the game loops. -->
<resources>
	<resource name="gui\windows\click_here_window" type="form">
		<models>
			<model name="bubble" quad="0 0 160 40" grow="0 4 160 40">
				<state name="move" frames="0 1" speed="0.6"/>
			</model>
			<model name="text_box" quad="0 0 160 40"/>
			<model name="arrow_left" quad="0 0 40 40" grow="6 0 40 40" uv="0.5 0.5">
				<state name="move" frames="0 1" speed="0.6"/>
			</model>
			<model name="arrow_right" quad="0 0 40 40" grow="-6 0 40 40" uv="0.5 0.5">
				<state name="move" frames="0 1" speed="0.6"/>
			</model>
		</models>
		<shaders>
			<shader name="bubble" diffuse="textures\hint_panel" clamp="true"/>
			<shader name="arrow_left" diffuse="textures\button_looks"/>
			<shader name="arrow_right" diffuse="textures\button_looks"/>
		</shaders>
		<form>
			<window name="click_here_window" model="bubble"/>
			<static name="text" helper="text_box" font_id="0" alignment="cc" text_id="CLICK_HERE"/>
			<window name="arrow_left" model="arrow_left"/>
			<window name="arrow_right" model="arrow_right"/>
		</form>
	</resource>
</resources>
