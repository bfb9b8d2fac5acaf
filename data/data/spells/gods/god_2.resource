<?xml version="1.0" encoding="UTF-8"?>
<!-- The destroying god over the board, above its centre. It appears for 0.4 s,
     works for 1 s (the spell clears the loop of "working") and disappears for
     0.3 s; the spell acts as it starts to disappear. Its two fireballs fly to
     the chosen chip while it works; the "spell" glow stands on the chip.
     One aura shows per bought upgrade ("level" 0 to 2). -->
<resources>
	<resource name="spells\gods\god_2" type="form">
		<models>
			<model name="god" quad="432 500 160 200" frames="2">
				<state name="appear" frames="0 1" speed="0.4"/>
				<state name="working" frames="0 1" speed="1" loop="true"/>
				<state name="disappear" frames="0 1" speed="0.3"/>
			</model>
			<model name="aura_0" quad="417 505 190 190"/>
			<model name="aura_1" quad="402 490 220 220"/>
			<model name="aura_2" quad="387 475 250 250"/>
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
			<model name="spell" quad="-28 -28 56 56" frames="2">
				<state name="appear" frames="0 1" speed="0.4"/>
				<state name="working" frames="0 1" speed="1" loop="true"/>
				<state name="disappear" frames="0 1" speed="0.3"/>
			</model>
		</models>
		<shaders>
			<shader name="god" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="aura_0" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="aura_1" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="aura_2" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="fireball_left" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="fireball_right" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="spell" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
		</shaders>
		<form>
			<window name="aura_0" level="0" model="aura_0" color="0.9 0.2 0.2 1"/>
			<window name="aura_1" level="1" model="aura_1" color="0.9 0.2 0.2 1"/>
			<window name="aura_2" level="2" model="aura_2" color="0.9 0.2 0.2 1"/>
			<window name="god" model="god" color="0.9 0.2 0.2 1"/>
			<window name="target"/>
			<window name="fireball_left" object="fireball" model="fireball_left"/>
			<window name="fireball_right" object="fireball" model="fireball_right"/>
			<window name="spell" object="spell" model="spell" color="0.9 0.2 0.2 1"/>
		</form>
	</resource>
</resources>
