<?xml version="1.0" encoding="UTF-8"?>
<!-- The shore's background behind the board. "main" holds the picture
     still; "shake" jolts it sideways and back. Each rune of the location's
     stages has its own picture: "rune_<n>" grows it in, "rune_<n>_loop"
     holds it, and "rune_<n>_play" draws it into itself when its stage is
     won: it starts on the held picture, so the switch from the loop plays
     it whole.
     A stage's level starts its rune's loop; the runes of later stages stay
     out of sight until their stage comes. -->
<resources>
	<resource name="backgrounds\shore\shore" type="form">
		<models>
			<model name="sky" quad="-8 0 1024 768" grow="0 0 1024 768" grow_back="true">
				<state name="main" frames="0 0" speed="4"/>
				<state name="shake" frames="0 2" speed="0.3"/>
			</model>
			<model name="rune_0" quad="40 600 96 96" grow="87 647 2 2" grow_back="true">
				<state name="rune_0" frames="0 1" speed="0.5"/>
				<state name="rune_0_loop" frames="1 1" speed="1"/>
				<state name="rune_0_play" frames="1 2" speed="1"/>
			</model>
			<model name="rune_1" quad="40 480 96 96" grow="87 527 2 2" grow_back="true">
				<state name="rune_1" frames="0 1" speed="0.5"/>
				<state name="rune_1_loop" frames="1 1" speed="1"/>
				<state name="rune_1_play" frames="1 2" speed="1"/>
			</model>
		</models>
		<shaders>
			<shader name="sky" diffuse="textures\backdrop" clamp="true"/>
			<shader name="rune_0" diffuse="textures\rings"/>
			<shader name="rune_1" diffuse="textures\rings"/>
		</shaders>
		<form>
			<window name="sky" model="sky"/>
			<window name="rune_0" model="rune_0" color="1 0.8 0.4 1"/>
			<window name="rune_1" model="rune_1" color="0.4 0.8 1 1"/>
		</form>
	</resource>
</resources>
