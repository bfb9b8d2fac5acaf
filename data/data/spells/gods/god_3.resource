<?xml version="1.0" encoding="UTF-8"?>
<!-- The swapping god over the board, above its centre. It appears for 0.4 s,
     works for 1 s (the spell clears the loop of "working") and disappears for
     0.3 s; the spell acts as it starts to disappear. It stands on screen from the
     moment its totem is checked; the marks "chip1" and "chip2" show the two
     picked cells, and each fireball list flies to one of them.
     One aura shows per bought upgrade ("level" 0 to 2). -->
<resources>
	<resource name="spells\gods\god_3" type="form">
		<models>
			<model name="god" quad="432 500 160 200" frames="2">
				<state name="appear" frames="0 1" speed="0.4"/>
				<state name="working" frames="0 1" speed="1" loop="true"/>
				<state name="disappear" frames="0 1" speed="0.3"/>
			</model>
			<model name="aura_0" quad="417 505 190 190"/>
			<model name="aura_1" quad="402 490 220 220"/>
			<model name="aura_2" quad="387 475 250 250"/>
			<model name="mark_1" quad="-24 -24 48 48" frames="2">
				<state name="appear" frames="0 1" speed="0.4"/>
				<state name="working" frames="0 1" speed="1" loop="true"/>
				<state name="disappear" frames="0 1" speed="0.3"/>
				<state name="chip_1_appear" frames="0 1" speed="0.2"/>
				<state name="chip_1_working" frames="0 1" speed="0.6"/>
				<state name="chip_1_disappear" frames="0 1" speed="0.2"/>
			</model>
			<model name="mark_2" quad="-24 -24 48 48" frames="2">
				<state name="appear" frames="0 1" speed="0.4"/>
				<state name="working" frames="0 1" speed="1" loop="true"/>
				<state name="disappear" frames="0 1" speed="0.3"/>
				<state name="chip_2_appear" frames="0 1" speed="0.2"/>
				<state name="chip_2_working" frames="0 1" speed="0.6"/>
				<state name="chip_2_disappear" frames="0 1" speed="0.2"/>
			</model>
			<model name="fireball_left" quad="420 560 32 32" frames="2">
				<state name="appear" frames="0 1" speed="0.4"/>
				<state name="working" frames="0 1" speed="1" loop="true"/>
				<state name="disappear" frames="0 1" speed="0.3"/>
			</model>
			<model name="fireball_right" quad="572 560 32 32" frames="2">
				<state name="appear" frames="0 1" speed="0.4"/>
				<state name="working" frames="0 1" speed="1" loop="true"/>
				<state name="disappear" frames="0 1" speed="0.3"/>
			</model>
			<model name="ray" quad="500 500 24 120"/>
		</models>
		<shaders>
			<shader name="god" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="aura_0" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="aura_1" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="aura_2" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="mark_1" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="mark_2" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="fireball_left" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="fireball_right" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="ray" diffuse="textures\white" opacity="textures\white_mask"/>
		</shaders>
		<form>
			<window name="aura_0" level="0" model="aura_0" color="0.4 1 0.5 1"/>
			<window name="aura_1" level="1" model="aura_1" color="0.4 1 0.5 1"/>
			<window name="aura_2" level="2" model="aura_2" color="0.4 1 0.5 1"/>
			<window name="god" model="god" color="0.4 1 0.5 1"/>
			<window name="target"/>
			<window name="mark_1" object="chip1" model="mark_1" color="0.4 1 0.5 1"/>
			<window name="mark_2" object="chip2" model="mark_2" color="0.4 1 0.5 1"/>
			<window name="fireball_left" object="fireball1" model="fireball_left"/>
			<window name="fireball_right" object="fireball2" model="fireball_right"/>
			<window name="ray" object="ray" model="ray" color="0.4 1 0.5 1"/>
		</form>
	</resource>
</resources>
