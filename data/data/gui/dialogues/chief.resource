<?xml version="1.0" encoding="UTF-8"?>
<!-- The chief: the portrait slides in from the right ("move_in")
     and out again ("move_out"). While the speaker talks, the bubble grows
     in and its two lines fade in on still line boxes ("dialogue_start";
     "text" flows on into "text_1"); when another speaker takes over they
     shrink and fade away ("dialogue_stop"). "move_in" puts the bubble back
     to nothing for a new dialogue. Every state is finite; no "appear" and
     no "working" -->
<resources>
	<resource name="gui\dialogues\chief" type="form">
		<models>
			<model name="portrait" quad="744 150 240 360" grow="1044 150 240 360" grow_back="true">
				<state name="move_in" frames="0 1" speed="0.4"/>
				<state name="move_out" frames="1 2" speed="0.4"/>
			</model>
			<model name="bubble" quad="40 400 684 150" grow="372 470 20 10" grow_back="true">
				<state name="move_in" frames="0 0" speed="0.05"/>
				<state name="dialogue_start" frames="0 1" speed="0.25"/>
				<state name="dialogue_stop" frames="1 2" speed="0.25"/>
			</model>
			<model name="line_0" quad="70 480 624 40" frames="3">
				<state name="move_in" frames="0 0" speed="0.05"/>
				<state name="dialogue_start" frames="0 1" speed="0.25"/>
				<state name="dialogue_stop" frames="1 2" speed="0.25"/>
			</model>
			<model name="line_1" quad="70 426 624 40" frames="3">
				<state name="move_in" frames="0 0" speed="0.05"/>
				<state name="dialogue_start" frames="0 1" speed="0.25"/>
				<state name="dialogue_stop" frames="1 2" speed="0.25"/>
			</model>
		</models>
		<shaders>
			<shader name="portrait" diffuse="textures\speaker_chief" opacity="textures\speaker_chief_mask" clamp="true"/>
			<shader name="bubble" diffuse="textures\hint_panel" clamp="true"/>
		</shaders>
		<form>
			<window name="portrait" model="portrait"/>
			<window name="bubble" model="bubble"/>
			<static name="text" helper="line_0" font_id="0" alignment="lc" link="true" alpha="0,0" alpha="1,100" alpha="2,0"/>
			<static name="text_1" helper="line_1" font_id="0" alignment="lc" link="true" alpha="0,0" alpha="1,100" alpha="2,0"/>
		</form>
	</resource>
</resources>
