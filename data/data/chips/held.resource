<?xml version="1.0" encoding="UTF-8"?>
<!-- Chip layouts the game holds loaded for the whole run, beside the ones of
     chips.resource and effects.resource: the discard's flash, the keys' glow
     and flare, and the line bomb's streak, each on the chip's place (0, 0). -->
<resources>
	<resource name="chips\chips_discard" type="form">
		<models>
			<model name="i_discard" quad="-24 -24 48 48" grow="-24 -24 48 48">
				<state name="main" frames="0 1" speed="2"/>
			</model>
		</models>
		<shaders>
			<shader name="i_discard" diffuse="textures\white"/>
		</shaders>
		<form>
		</form>
	</resource>
	<resource name="chips\chips_keys_glow" type="form">
		<models>
			<model name="i_keys_glow" quad="-24 -24 48 48" grow="-24 -24 48 48">
				<state name="main" frames="0 1" speed="2"/>
			</model>
		</models>
		<shaders>
			<shader name="i_keys_glow" diffuse="textures\white"/>
		</shaders>
		<form>
		</form>
	</resource>
	<resource name="chips\chips_keys_flare" type="form">
		<models>
			<model name="i_keys_flare" quad="-24 -24 48 48" grow="-24 -24 48 48">
				<state name="main" frames="0 1" speed="2"/>
			</model>
		</models>
		<shaders>
			<shader name="i_keys_flare" diffuse="textures\white"/>
		</shaders>
		<form>
		</form>
	</resource>
	<resource name="chips\chip_linear" type="form">
		<models>
			<model name="i_linear" quad="-48 -8 96 16" grow="-48 -8 96 16">
				<state name="main" frames="0 1" speed="2"/>
			</model>
		</models>
		<shaders>
			<shader name="i_linear" diffuse="textures\white"/>
		</shaders>
		<form>
		</form>
	</resource>
</resources>
