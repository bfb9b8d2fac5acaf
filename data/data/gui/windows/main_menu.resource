<?xml version="1.0" encoding="UTF-8"?>
<!-- The main menu on its backdrop: the greeting "profile" at the top, the
     six buttons in a column, "profile_btn" a menu item that never takes the
     selected look. The four words "start_game", "options", "records" and
     "exit" lie beneath their buttons, drawn over by them: the pointer passing
     over them in turn opens the credits. "eyes" looks out from the top right
     for a moment now and then. -->
<resources>
	<resource name="gui\windows\main_menu" type="form">
		<models>
			<model name="backdrop" quad="0 0 1024 768"/>
			<model name="profile_box" quad="162 660 700 60"/>
			<model name="eyes" quad="872 590 112 40"/>
			<model name="start_game" quad="392 520 240 64"/>
			<model name="options" quad="392 360 240 64"/>
			<model name="records" quad="392 280 240 64"/>
			<model name="exit" quad="392 120 240 64"/>
			<model name="start_game_btn" quad="392 520 240 64" uv="0.5 0.5" order="1"/>
			<model name="profile_btn" quad="392 440 240 64" uv="0.5 0.5"/>
			<model name="options_btn" quad="392 360 240 64" uv="0.5 0.5" order="1"/>
			<model name="records_btn" quad="392 280 240 64" uv="0.5 0.5" order="1"/>
			<model name="help_btn" quad="392 200 240 64" uv="0.5 0.5" order="1"/>
			<model name="exit_btn" quad="392 120 240 64" uv="0.5 0.5" order="1"/>
		</models>
		<shaders>
			<shader name="backdrop" diffuse="textures\backdrop"/>
			<shader name="eyes" diffuse="textures\white"/>
			<shader name="start_game" diffuse="textures\white"/>
			<shader name="options" diffuse="textures\white"/>
			<shader name="records" diffuse="textures\white"/>
			<shader name="exit" diffuse="textures\white"/>
			<shader name="profile_btn" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="start_game_btn" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="options_btn" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="records_btn" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="help_btn" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="exit_btn" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
		</shaders>
		<form>
			<window name="backdrop" model="backdrop" color="0.75 0.85 0.95 1"/>
			<window name="eyes" model="eyes" color="0.25 0.15 0.35 1"/>
			<window name="start_game" model="start_game" color="0.75 0.85 0.95 1"/>
			<window name="options" model="options" color="0.75 0.85 0.95 1"/>
			<window name="records" model="records" color="0.75 0.85 0.95 1"/>
			<window name="exit" model="exit" color="0.75 0.85 0.95 1"/>
			<static name="profile" helper="profile_box" font_id="1" alignment="cc"/>
			<button name="start_game_btn" model="start_game_btn" select_sound="audio\game\button_select">
				<static name="label" helper="start_game_btn" font_id="1" alignment="cc" text_id="MAIN_START"/>
			</button>
			<menuitem name="profile_btn" model="profile_btn" font_id="0" select_font_id="1" alignment="cc" text_id="MAIN_PROFILE"/>
			<button name="options_btn" model="options_btn" select_sound="audio\game\button_select">
				<static name="label" helper="options_btn" font_id="0" alignment="cc" text_id="MAIN_OPTIONS"/>
			</button>
			<button name="records_btn" model="records_btn" select_sound="audio\game\button_select">
				<static name="label" helper="records_btn" font_id="0" alignment="cc" text_id="MAIN_RECORDS"/>
			</button>
			<button name="help_btn" model="help_btn" select_sound="audio\game\button_select">
				<static name="label" helper="help_btn" font_id="0" alignment="cc" text_id="MAIN_HELP"/>
			</button>
			<button name="exit_btn" model="exit_btn" select_sound="audio\game\button_select">
				<static name="label" helper="exit_btn" font_id="0" alignment="cc" text_id="MAIN_EXIT"/>
			</button>
		</form>
	</resource>
</resources>
