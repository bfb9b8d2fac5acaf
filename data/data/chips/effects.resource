<?xml version="1.0" encoding="UTF-8"?>
<!-- The sprites of destroyed things ("main" plays once) and the power-ups'
     three looks each ("appear" once, "working" looping, "disappear" once),
     all on the chip's place (0, 0) in GUI units. -->
<resources>
	<resource name="chips\chips_simple_explosive" type="form">
		<models>
			<model name="i_chip01" quad="-24 -24 48 48" grow="-24 -24 48 48" uv="0.25 0.5">
				<state name="main" frames="0 1" speed="2"/>
			</model>
		</models>
		<shaders>
			<shader name="i_chip01" diffuse="textures\chips" opacity="textures\chips_mask" sanim="SSAT_NET" swidth="4" sheight="2" sfcount="8" sspeed="0"/>
		</shaders>
		<form>
		</form>
	</resource>
	<resource name="chips\chips_ice_explosive" type="form">
		<models>
			<model name="i_ice" quad="-24 -24 48 48" grow="-24 -24 48 48">
				<state name="main" frames="0 1" speed="2"/>
			</model>
		</models>
		<shaders>
			<shader name="i_ice" diffuse="textures\chip_ice" opacity="textures\chip_ice_mask"/>
		</shaders>
		<form>
		</form>
	</resource>
	<resource name="chips\chips_tough_explosive" type="form">
		<models>
			<model name="i_tough" quad="-24 -24 48 48" grow="-24 -24 48 48">
				<state name="main" frames="0 1" speed="2"/>
			</model>
		</models>
		<shaders>
			<shader name="i_tough" diffuse="textures\chip_tough" opacity="textures\chip_tough_mask"/>
		</shaders>
		<form>
		</form>
	</resource>
	<resource name="chips\chips_key_double_explosive" type="form">
		<models>
			<model name="i_key_double" quad="-24 -24 48 48" grow="-24 -24 48 48">
				<state name="main" frames="0 1" speed="2"/>
			</model>
		</models>
		<shaders>
			<shader name="i_key_double" diffuse="textures\chip_key" opacity="textures\chip_key_mask"/>
		</shaders>
		<form>
		</form>
	</resource>
	<resource name="chips\chip_explosive_1" type="form">
		<models>
			<model name="i_explosive_1" quad="-22 -22 44 44" grow="-24 -24 48 48">
				<state name="appear" frames="0 1" speed="2"/>
				<state name="working" frames="0 1" speed="1" loop="true"/>
				<state name="disappear" frames="0 1" speed="2"/>
			</model>
		</models>
		<shaders>
			<shader name="i_explosive_1" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
		</shaders>
		<form>
		</form>
	</resource>
	<resource name="chips\chip_explosive_2" type="form">
		<models>
			<model name="i_explosive_2" quad="-26 -26 52 52" grow="-24 -24 48 48">
				<state name="appear" frames="0 1" speed="2"/>
				<state name="working" frames="0 1" speed="1" loop="true"/>
				<state name="disappear" frames="0 1" speed="2"/>
			</model>
		</models>
		<shaders>
			<shader name="i_explosive_2" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
		</shaders>
		<form>
		</form>
	</resource>
	<resource name="chips\chip_explosive_3" type="form">
		<models>
			<model name="i_explosive_3" quad="-30 -30 60 60" grow="-24 -24 48 48">
				<state name="appear" frames="0 1" speed="2"/>
				<state name="working" frames="0 1" speed="1" loop="true"/>
				<state name="disappear" frames="0 1" speed="2"/>
			</model>
		</models>
		<shaders>
			<shader name="i_explosive_3" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
		</shaders>
		<form>
		</form>
	</resource>
	<resource name="chips\chip_linear_1" type="form">
		<models>
			<model name="i_linear_1" quad="-22 -22 44 44" grow="-24 -24 48 48">
				<state name="appear" frames="0 1" speed="2"/>
				<state name="working" frames="0 1" speed="1" loop="true"/>
				<state name="disappear" frames="0 1" speed="2"/>
			</model>
		</models>
		<shaders>
			<shader name="i_linear_1" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
		</shaders>
		<form>
		</form>
	</resource>
	<resource name="chips\chip_linear_2" type="form">
		<models>
			<model name="i_linear_2" quad="-26 -26 52 52" grow="-24 -24 48 48">
				<state name="appear" frames="0 1" speed="2"/>
				<state name="working" frames="0 1" speed="1" loop="true"/>
				<state name="disappear" frames="0 1" speed="2"/>
			</model>
		</models>
		<shaders>
			<shader name="i_linear_2" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
		</shaders>
		<form>
		</form>
	</resource>
	<resource name="chips\chip_linear_3" type="form">
		<models>
			<model name="i_linear_3" quad="-30 -30 60 60" grow="-24 -24 48 48">
				<state name="appear" frames="0 1" speed="2"/>
				<state name="working" frames="0 1" speed="1" loop="true"/>
				<state name="disappear" frames="0 1" speed="2"/>
			</model>
		</models>
		<shaders>
			<shader name="i_linear_3" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
		</shaders>
		<form>
		</form>
	</resource>
	<resource name="chips\chip_discard_1" type="form">
		<models>
			<model name="i_discard_1" quad="-22 -22 44 44" grow="-24 -24 48 48">
				<state name="appear" frames="0 1" speed="2"/>
				<state name="working" frames="0 1" speed="1" loop="true"/>
				<state name="disappear" frames="0 1" speed="2"/>
			</model>
		</models>
		<shaders>
			<shader name="i_discard_1" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
		</shaders>
		<form>
		</form>
	</resource>
	<resource name="chips\chip_discard_2" type="form">
		<models>
			<model name="i_discard_2" quad="-26 -26 52 52" grow="-24 -24 48 48">
				<state name="appear" frames="0 1" speed="2"/>
				<state name="working" frames="0 1" speed="1" loop="true"/>
				<state name="disappear" frames="0 1" speed="2"/>
			</model>
		</models>
		<shaders>
			<shader name="i_discard_2" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
		</shaders>
		<form>
		</form>
	</resource>
	<resource name="chips\chip_discard_3" type="form">
		<models>
			<model name="i_discard_3" quad="-30 -30 60 60" grow="-24 -24 48 48">
				<state name="appear" frames="0 1" speed="2"/>
				<state name="working" frames="0 1" speed="1" loop="true"/>
				<state name="disappear" frames="0 1" speed="2"/>
			</model>
		</models>
		<shaders>
			<shader name="i_discard_3" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
		</shaders>
		<form>
		</form>
	</resource>
</resources>
