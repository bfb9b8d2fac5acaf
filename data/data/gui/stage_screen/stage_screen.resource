<?xml version="1.0" encoding="UTF-8"?>
<!-- The stage map: a backdrop with the play button, which goes on to the
     level, and the back button, which returns to the main menu. -->
<resources>
	<resource name="gui\stage_screen\stage_screen" type="form">
		<models>
			<model name="map" quad="0 0 1024 768"/>
			<model name="play_button" quad="824 40 160 56" uv="0.5 0.5"/>
			<model name="play_label" quad="824 40 160 56"/>
			<model name="back_button" quad="40 40 160 56" uv="0.5 0.5"/>
			<model name="back_label" quad="40 40 160 56"/>
		</models>
		<shaders>
			<shader name="map" diffuse="textures\backdrop"/>
			<shader name="play_button" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
			<shader name="back_button" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
		</shaders>
		<form>
			<window name="map" model="map"/>
			<button name="play_button" model="play_button" select_sound="audio\game\button_select">
				<static name="label" helper="play_label" font_id="1" alignment="cc" text_id="PLAY"/>
			</button>
			<button name="back_button" model="back_button" select_sound="audio\game\button_select">
				<static name="label" helper="back_label" font_id="1" alignment="cc" text_id="BACK"/>
			</button>
		</form>
	</resource>
</resources>
