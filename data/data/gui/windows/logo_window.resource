<?xml version="1.0" encoding="UTF-8"?>
<!-- The start-up logos, played once over the main menu. "white_background"
     is the clock: its model's frames run the whole window, 40 frames a block
     (2 s), and every other model plays the same frames, so a click moves them
     all together. Each block fades its picture in and out; "frames" tells the
     data builder how many frames of the same quad to write. -->
<resources>
	<resource name="gui\windows\logo_window\logo_window_main" type="form">
		<models>
			<model name="white_background" quad="0 0 1024 768" frames="80">
				<state name="working" frames="0 79" speed="4"/>
			</model>
			<model name="studio" quad="212 284 600 200" frames="80">
				<state name="working" frames="0 79" speed="4"/>
			</model>
			<model name="title" quad="162 284 700 200" frames="80">
				<state name="working" frames="0 79" speed="4"/>
			</model>
		</models>
		<shaders>
			<shader name="white_background" diffuse="textures\white"/>
			<shader name="studio" diffuse="textures\hint_panel" clamp="true"/>
			<shader name="title" diffuse="textures\rings"/>
		</shaders>
		<form>
			<window name="white_background" model="white_background" color="0.97 0.95 0.9 1"/>
			<window name="studio" model="studio" alpha="0,0" alpha="10,100" alpha="30,100" alpha="38,0">
				<static name="label" helper="studio" font_id="1" alignment="cc" text_id="LOGO_STUDIO"/>
			</window>
			<window name="title" model="title" alpha="40,0" alpha="50,100" alpha="70,100" alpha="78,0">
				<static name="label" helper="title" font_id="2" alignment="cc" text_id="LOGO_TITLE"/>
			</window>
		</form>
	</resource>
	<!-- With a "splash" folder beside the game: a third block for the partner's page. -->
	<resource name="gui\windows\logo_window\logo_window_portal" type="form">
		<models>
			<model name="white_background" quad="0 0 1024 768" frames="120">
				<state name="working" frames="0 119" speed="6"/>
			</model>
			<model name="portal" quad="212 284 600 200" frames="120">
				<state name="working" frames="0 119" speed="6"/>
			</model>
			<model name="studio" quad="212 284 600 200" frames="120">
				<state name="working" frames="0 119" speed="6"/>
			</model>
			<model name="title" quad="162 284 700 200" frames="120">
				<state name="working" frames="0 119" speed="6"/>
			</model>
		</models>
		<shaders>
			<shader name="white_background" diffuse="textures\white"/>
			<shader name="portal" diffuse="textures\hint_panel" clamp="true"/>
			<shader name="studio" diffuse="textures\hint_panel" clamp="true"/>
			<shader name="title" diffuse="textures\rings"/>
		</shaders>
		<form>
			<window name="white_background" model="white_background" color="0.88 0.93 0.97 1"/>
			<window name="portal" model="portal" alpha="0,0" alpha="10,100" alpha="30,100" alpha="38,0">
				<static name="label" helper="portal" font_id="1" alignment="cc" text_id="LOGO_PORTAL"/>
			</window>
			<window name="studio" model="studio" alpha="40,0" alpha="50,100" alpha="70,100" alpha="78,0">
				<static name="label" helper="studio" font_id="1" alignment="cc" text_id="LOGO_STUDIO"/>
			</window>
			<window name="title" model="title" alpha="80,0" alpha="90,100" alpha="110,100" alpha="118,0">
				<static name="label" helper="title" font_id="2" alignment="cc" text_id="LOGO_TITLE"/>
			</window>
		</form>
	</resource>
</resources>
