<?xml version="1.0" encoding="UTF-8"?>
<!-- The chips' layouts. Every model sits on the chip's place (0, 0) in GUI
     units; "quad" and "grow" tell the data builder how to draw each model's
     file and are not read by the game; "uv" spans one frame of a model whose
     shader is a frame grid (4 x 2 for the chip pictures), so that the grid's
     offset picks the frame. A "state" window describes a fading
     curve: "model" names the model, each "alpha" is "time,percent", the time
     in frames of the model's animation. -->
<resources>
	<resource name="chips\chips" type="form">
		<models>
			<model name="i_chip" quad="-24 -24 48 48" grow="-24 -24 48 48" uv="0.25 0.5">
				<state name="shake" frames="0 1" speed="0.3"/>
			</model>
			<model name="i_key_single" quad="-24 -24 48 48" grow="-24 -24 48 48" uv="0.25 0.5">
				<state name="shake" frames="0 1" speed="0.3"/>
			</model>
			<model name="i_ice" quad="-24 -24 48 48"/>
			<model name="i_tough" quad="-24 -24 48 48" grow="-24 -24 48 48">
				<state name="shake" frames="0 1" speed="0.3"/>
			</model>
			<model name="i_select" quad="-24 -24 48 48" grow="-12 -12 24 24">
				<state name="appear" frames="0 1" speed="0.4"/>
				<state name="working" frames="0 1" speed="0.8"/>
			</model>
			<model name="i_coin" quad="-24 -24 48 48"/>
			<model name="i_key" quad="-24 -24 48 48"/>
			<model name="i_key_glow" quad="-24 -24 48 48" grow="-12 -12 24 24">
				<state name="working" frames="0 1" speed="0.8"/>
			</model>
		</models>
		<shaders>
			<shader name="i_chip" diffuse="textures\chips" opacity="textures\chips_mask" sanim="SSAT_NET" swidth="4" sheight="2" sfcount="8" sspeed="0"/>
			<shader name="i_key_single" diffuse="textures\chips" opacity="textures\chips_mask" sanim="SSAT_NET" swidth="4" sheight="2" sfcount="8" sspeed="0"/>
			<shader name="i_ice" diffuse="textures\chip_ice" opacity="textures\chip_ice_mask"/>
			<shader name="i_tough" diffuse="textures\chip_tough" opacity="textures\chip_tough_mask"/>
			<shader name="i_select" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="i_coin" diffuse="textures\chip_key" opacity="textures\chip_key_mask"/>
			<shader name="i_key" diffuse="textures\chip_key" opacity="textures\chip_key_mask"/>
			<shader name="i_key_glow" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
		</shaders>
		<form>
		</form>
	</resource>
	<resource name="chips\chips_2" type="form">
		<models>
			<model name="w_highlight_2" quad="-24 -24 48 48"/>
			<model name="w_chip_selected_sfx_01" quad="-24 -24 48 48" grow="-12 -12 24 24">
				<state name="appear" frames="0 1" speed="0.4"/>
				<state name="working" frames="0 1" speed="0.8"/>
			</model>
			<model name="w_chip_crystal_sfx_01" quad="-24 -24 48 48" grow="-12 -12 24 24">
				<state name="appear" frames="0 1" speed="0.4"/>
				<state name="working" frames="0 1" speed="0.8"/>
			</model>
			<model name="i_coin" quad="-24 -24 48 48"/>
		</models>
		<shaders>
			<shader name="w_highlight_2" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="w_chip_selected_sfx_01" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="w_chip_crystal_sfx_01" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="i_coin" diffuse="textures\chip_key" opacity="textures\chip_key_mask"/>
		</shaders>
		<form>
			<state model="w_chip_crystal_sfx_01" alpha="0,0" alpha="0.5,100" alpha="1,0"/>
			<state model="w_chip_selected_sfx_01" alpha="0,100" alpha="1,40"/>
		</form>
	</resource>
	<resource name="chips\crystals_glow" type="form">
		<models>
			<model name="key_1_crystal" quad="-14 -14 28 28" grow="-12 -12 24 24">
				<state name="appear" frames="0 1" speed="0.4"/>
				<state name="main" frames="0 1" speed="1.0" loop="true"/>
			</model>
			<model name="key_1_shine" quad="-18 -18 36 36" grow="-12 -12 24 24">
				<state name="appear" frames="0 1" speed="0.4"/>
				<state name="main" frames="0 1" speed="1.0" loop="true"/>
			</model>
			<model name="key_2_crystal" quad="-14 -14 28 28" grow="-12 -12 24 24">
				<state name="appear" frames="0 1" speed="0.4"/>
				<state name="main" frames="0 1" speed="1.0" loop="true"/>
			</model>
			<model name="key_2_shine" quad="-18 -18 36 36" grow="-12 -12 24 24">
				<state name="appear" frames="0 1" speed="0.4"/>
				<state name="main" frames="0 1" speed="1.0" loop="true"/>
			</model>
			<model name="key_3_crystal" quad="-14 -14 28 28" grow="-12 -12 24 24">
				<state name="appear" frames="0 1" speed="0.4"/>
				<state name="main" frames="0 1" speed="1.0" loop="true"/>
			</model>
			<model name="key_3_shine" quad="-18 -18 36 36" grow="-12 -12 24 24">
				<state name="appear" frames="0 1" speed="0.4"/>
				<state name="main" frames="0 1" speed="1.0" loop="true"/>
			</model>
			<model name="key_4_crystal" quad="-14 -14 28 28" grow="-12 -12 24 24">
				<state name="appear" frames="0 1" speed="0.4"/>
				<state name="main" frames="0 1" speed="1.0" loop="true"/>
			</model>
			<model name="key_4_shine" quad="-18 -18 36 36" grow="-12 -12 24 24">
				<state name="appear" frames="0 1" speed="0.4"/>
				<state name="main" frames="0 1" speed="1.0" loop="true"/>
			</model>
			<model name="key_5_crystal" quad="-14 -14 28 28" grow="-12 -12 24 24">
				<state name="appear" frames="0 1" speed="0.4"/>
				<state name="main" frames="0 1" speed="1.0" loop="true"/>
			</model>
			<model name="key_5_shine" quad="-18 -18 36 36" grow="-12 -12 24 24">
				<state name="appear" frames="0 1" speed="0.4"/>
				<state name="main" frames="0 1" speed="1.0" loop="true"/>
			</model>
		</models>
		<shaders>
			<shader name="key_1_crystal" diffuse="textures\chip_key" opacity="textures\chip_key_mask"/>
			<shader name="key_1_shine" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="key_2_crystal" diffuse="textures\chip_key" opacity="textures\chip_key_mask"/>
			<shader name="key_2_shine" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="key_3_crystal" diffuse="textures\chip_key" opacity="textures\chip_key_mask"/>
			<shader name="key_3_shine" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="key_4_crystal" diffuse="textures\chip_key" opacity="textures\chip_key_mask"/>
			<shader name="key_4_shine" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
			<shader name="key_5_crystal" diffuse="textures\chip_key" opacity="textures\chip_key_mask"/>
			<shader name="key_5_shine" diffuse="textures\chip_glow" opacity="textures\chip_glow_mask"/>
		</shaders>
		<form>
			<state model="key_1_shine" alpha="0,20" alpha="1,80"/>
			<state model="key_2_shine" alpha="0,20" alpha="1,80"/>
			<state model="key_3_shine" alpha="0,20" alpha="1,80"/>
			<state model="key_4_shine" alpha="0,20" alpha="1,80"/>
			<state model="key_5_shine" alpha="0,20" alpha="1,80"/>
		</form>
	</resource>
</resources>
