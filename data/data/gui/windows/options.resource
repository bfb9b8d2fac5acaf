<?xml version="1.0" encoding="UTF-8"?>
<!-- The options menu, centred on the 1024 x 768 screen: the two volume sliders
     (0 to 100 percent), the relax-mode and full-screen boxes, and ok, defaults
     and cancel; "help_button" opens the game's paged help. The panel grows in
     and shrinks away. -->
<resources>
	<resource name="gui\windows\options" type="form">
		<models>
			<model name="panel" quad="212 164 600 440" grow="462 359 100 50">
				<state name="appear" frames="0 1" speed="0.25"/>
				<state name="disappear" frames="1 1" speed="0.25"/>
			</model>
			<model name="title_box" quad="232 540 560 48"/>
			<model name="sound_box" quad="252 480 200 36"/>
			<model name="music_box" quad="252 420 200 36"/>
			<model name="relax_box" quad="316 352 300 36"/>
			<model name="full_screen_box" quad="316 292 300 36"/>
			<model name="sound_track" quad="472 482 280 32"/>
			<model name="sound_knob" quad="472 482 32 32" uv="0.5 0.5" order="1"/>
			<model name="music_track" quad="472 422 280 32"/>
			<model name="music_knob" quad="472 422 32 32" uv="0.5 0.5" order="1"/>
			<model name="relax_check" quad="252 346 48 48" uv="0.25 0.333333"/>
			<model name="full_screen_check" quad="252 286 48 48" uv="0.25 0.333333"/>
			<model name="help_button" quad="632 346 160 48" uv="0.5 0.5" order="1"/>
			<model name="ok_btn" quad="232 184 170 56" uv="0.5 0.5" order="1"/>
			<model name="defaults_btn" quad="427 184 170 56" uv="0.5 0.5" order="1"/>
			<model name="cancel_btn" quad="622 184 170 56" uv="0.5 0.5" order="1"/>
		</models>
		<shaders>
			<shader name="panel" diffuse="textures\hint_panel" clamp="true"/>
			<shader name="sound_track" diffuse="textures\gradient"/>
			<shader name="sound_knob" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="music_track" diffuse="textures\gradient"/>
			<shader name="music_knob" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="relax_check" diffuse="textures\check_looks" sanim="SSAT_NET" swidth="4" sheight="3" sfcount="12" sspeed="0"/>
			<shader name="full_screen_check" diffuse="textures\check_looks" sanim="SSAT_NET" swidth="4" sheight="3" sfcount="12" sspeed="0"/>
			<shader name="help_button" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="ok_btn" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="defaults_btn" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="cancel_btn" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
		</shaders>
		<form>
			<window name="panel" model="panel" color="1 0.85 0.85 1"/>
			<static name="title" helper="title_box" font_id="1" alignment="cc" text_id="OPTIONS_TITLE"/>
			<static name="sound_label" helper="sound_box" font_id="0" alignment="lc" text_id="OPTIONS_SOUND"/>
			<static name="music_label" helper="music_box" font_id="0" alignment="lc" text_id="OPTIONS_MUSIC"/>
			<slider name="sound_volume" model="sound_track" toddler_model="sound_knob" min="0" max="100" cur="0"/>
			<slider name="music_volume" model="music_track" toddler_model="music_knob" min="0" max="100" cur="0"/>
			<checkbox name="relax_mode" model="relax_check"/>
			<static name="relax_label" helper="relax_box" font_id="0" alignment="lc" text_id="OPTIONS_RELAX"/>
			<checkbox name="full_screen" model="full_screen_check"/>
			<static name="full_screen_label" helper="full_screen_box" font_id="0" alignment="lc" text_id="OPTIONS_FULL_SCREEN"/>
			<button name="help_button" model="help_button" select_sound="audio\game\button_select">
				<static name="label" helper="help_button" font_id="0" alignment="cc" text_id="OPTIONS_HELP"/>
			</button>
			<button name="ok_btn" model="ok_btn" select_sound="audio\game\button_select">
				<static name="label" helper="ok_btn" font_id="1" alignment="cc" text_id="OK"/>
			</button>
			<button name="defaults_btn" model="defaults_btn" select_sound="audio\game\button_select">
				<static name="label" helper="defaults_btn" font_id="0" alignment="cc" text_id="OPTIONS_DEFAULTS"/>
			</button>
			<button name="cancel_btn" model="cancel_btn" select_sound="audio\game\button_select">
				<static name="label" helper="cancel_btn" font_id="0" alignment="cc" text_id="OPTIONS_CANCEL"/>
			</button>
		</form>
	</resource>
</resources>
