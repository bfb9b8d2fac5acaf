<?xml version="1.0" encoding="UTF-8"?>
<!-- The reshuffling god over the board, above its centre. It appears for 0.4 s,
     works for 1 s (the spell clears the loop of "working") and disappears for
     0.3 s; the spell acts as it starts to disappear. It needs no target.
     One aura shows per bought upgrade ("level" 0 to 2). -->
<resources>
	<resource name="spells\gods\god_4" type="form">
		<models>
			<model name="god" quad="432 500 160 200" frames="2">
				<state name="appear" frames="0 1" speed="0.4"/>
				<state name="working" frames="0 1" speed="1" loop="true"/>
				<state name="disappear" frames="0 1" speed="0.3"/>
			</model>
			<model name="aura_0" quad="417 505 190 190"/>
			<model name="aura_1" quad="402 490 220 220"/>
			<model name="aura_2" quad="387 475 250 250"/>
		</models>
		<shaders>
			<shader name="god" diffuse="textures\gem" opacity="textures\gem_mask"/>
			<shader name="aura_0" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="aura_1" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="aura_2" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
		</shaders>
		<form>
			<window name="aura_0" level="0" model="aura_0" color="0.9 0.8 0.3 1"/>
			<window name="aura_1" level="1" model="aura_1" color="0.9 0.8 0.3 1"/>
			<window name="aura_2" level="2" model="aura_2" color="0.9 0.8 0.3 1"/>
			<window name="god" model="god" color="0.9 0.8 0.3 1"/>
			<window name="target"/>
		</form>
	</resource>
</resources>
