<?xml version="1.0" encoding="UTF-8"?>
<!-- Mini-game 4: a picture of 7 x 7 pieces 56 units wide. The places
     ("empty_r_c", outlines) fill the frame; piece r_c shows cell (r, c) of
     the picture and lies loose on one of the 48 spots beside the frame,
     each piece's model drawn where it lies loose (its window has no
     matrix), its shadow 4 units down and right of it. The centre piece lies
     on its place. "frame_shadow" is the table under everything, "back" the
     board behind the places, "border" (hidden) the area a dragged piece's
     lower left corner is held in, so that a piece stays on screen. -->
<resources>
	<resource name="minigames\minigame_4\minigame_4" type="form">
		<models>
			<model name="frame_shadow" quad="0 0 1024 768"/>
			<model name="back" quad="316 200 392 392"/>
			<model name="frame" quad="296 180 432 432"/>
			<model name="border" quad="0 0 968 712"/>
			<model name="empty_0_0" quad="316 536 56 56"/>
			<model name="empty_0_1" quad="372 536 56 56"/>
			<model name="empty_0_2" quad="428 536 56 56"/>
			<model name="empty_0_3" quad="484 536 56 56"/>
			<model name="empty_0_4" quad="540 536 56 56"/>
			<model name="empty_0_5" quad="596 536 56 56"/>
			<model name="empty_0_6" quad="652 536 56 56"/>
			<model name="empty_1_0" quad="316 480 56 56"/>
			<model name="empty_1_1" quad="372 480 56 56"/>
			<model name="empty_1_2" quad="428 480 56 56"/>
			<model name="empty_1_3" quad="484 480 56 56"/>
			<model name="empty_1_4" quad="540 480 56 56"/>
			<model name="empty_1_5" quad="596 480 56 56"/>
			<model name="empty_1_6" quad="652 480 56 56"/>
			<model name="empty_2_0" quad="316 424 56 56"/>
			<model name="empty_2_1" quad="372 424 56 56"/>
			<model name="empty_2_2" quad="428 424 56 56"/>
			<model name="empty_2_3" quad="484 424 56 56"/>
			<model name="empty_2_4" quad="540 424 56 56"/>
			<model name="empty_2_5" quad="596 424 56 56"/>
			<model name="empty_2_6" quad="652 424 56 56"/>
			<model name="empty_3_0" quad="316 368 56 56"/>
			<model name="empty_3_1" quad="372 368 56 56"/>
			<model name="empty_3_2" quad="428 368 56 56"/>
			<model name="empty_3_3" quad="484 368 56 56"/>
			<model name="empty_3_4" quad="540 368 56 56"/>
			<model name="empty_3_5" quad="596 368 56 56"/>
			<model name="empty_3_6" quad="652 368 56 56"/>
			<model name="empty_4_0" quad="316 312 56 56"/>
			<model name="empty_4_1" quad="372 312 56 56"/>
			<model name="empty_4_2" quad="428 312 56 56"/>
			<model name="empty_4_3" quad="484 312 56 56"/>
			<model name="empty_4_4" quad="540 312 56 56"/>
			<model name="empty_4_5" quad="596 312 56 56"/>
			<model name="empty_4_6" quad="652 312 56 56"/>
			<model name="empty_5_0" quad="316 256 56 56"/>
			<model name="empty_5_1" quad="372 256 56 56"/>
			<model name="empty_5_2" quad="428 256 56 56"/>
			<model name="empty_5_3" quad="484 256 56 56"/>
			<model name="empty_5_4" quad="540 256 56 56"/>
			<model name="empty_5_5" quad="596 256 56 56"/>
			<model name="empty_5_6" quad="652 256 56 56"/>
			<model name="empty_6_0" quad="316 200 56 56"/>
			<model name="empty_6_1" quad="372 200 56 56"/>
			<model name="empty_6_2" quad="428 200 56 56"/>
			<model name="empty_6_3" quad="484 200 56 56"/>
			<model name="empty_6_4" quad="540 200 56 56"/>
			<model name="empty_6_5" quad="596 200 56 56"/>
			<model name="empty_6_6" quad="652 200 56 56"/>
			<model name="shadow_0_0" quad="28 116 56 56"/>
			<model name="picture_0_0" quad="24 120 56 56" uv_origin="0.000000 0.000000" uv="0.142857 0.142857"/>
			<model name="shadow_0_1" quad="876 216 56 56"/>
			<model name="picture_0_1" quad="872 220 56 56" uv_origin="0.142857 0.000000" uv="0.285714 0.142857"/>
			<model name="shadow_0_2" quad="28 416 56 56"/>
			<model name="picture_0_2" quad="24 420 56 56" uv_origin="0.285714 0.000000" uv="0.428571 0.142857"/>
			<model name="shadow_0_3" quad="942 516 56 56"/>
			<model name="picture_0_3" quad="938 520 56 56" uv_origin="0.428571 0.000000" uv="0.571429 0.142857"/>
			<model name="shadow_0_4" quad="810 116 56 56"/>
			<model name="picture_0_4" quad="806 120 56 56" uv_origin="0.571429 0.000000" uv="0.714286 0.142857"/>
			<model name="shadow_0_5" quad="28 316 56 56"/>
			<model name="picture_0_5" quad="24 320 56 56" uv_origin="0.714286 0.000000" uv="0.857143 0.142857"/>
			<model name="shadow_0_6" quad="876 416 56 56"/>
			<model name="picture_0_6" quad="872 420 56 56" uv_origin="0.857143 0.000000" uv="1.000000 0.142857"/>
			<model name="shadow_1_0" quad="28 616 56 56"/>
			<model name="picture_1_0" quad="24 620 56 56" uv_origin="0.000000 0.142857" uv="0.142857 0.285714"/>
			<model name="shadow_1_1" quad="226 116 56 56"/>
			<model name="picture_1_1" quad="222 120 56 56" uv_origin="0.142857 0.142857" uv="0.285714 0.285714"/>
			<model name="shadow_1_2" quad="810 316 56 56"/>
			<model name="picture_1_2" quad="806 320 56 56" uv_origin="0.285714 0.142857" uv="0.428571 0.285714"/>
			<model name="shadow_1_3" quad="226 416 56 56"/>
			<model name="picture_1_3" quad="222 420 56 56" uv_origin="0.428571 0.142857" uv="0.571429 0.285714"/>
			<model name="shadow_1_4" quad="876 616 56 56"/>
			<model name="picture_1_4" quad="872 620 56 56" uv_origin="0.571429 0.142857" uv="0.714286 0.285714"/>
			<model name="shadow_1_5" quad="744 216 56 56"/>
			<model name="picture_1_5" quad="740 220 56 56" uv_origin="0.714286 0.142857" uv="0.857143 0.285714"/>
			<model name="shadow_1_6" quad="160 316 56 56"/>
			<model name="picture_1_6" quad="156 320 56 56" uv_origin="0.857143 0.142857" uv="1.000000 0.285714"/>
			<model name="shadow_2_0" quad="810 516 56 56"/>
			<model name="picture_2_0" quad="806 520 56 56" uv_origin="0.000000 0.285714" uv="0.142857 0.428571"/>
			<model name="shadow_2_1" quad="226 616 56 56"/>
			<model name="picture_2_1" quad="222 620 56 56" uv_origin="0.142857 0.285714" uv="0.285714 0.428571"/>
			<model name="shadow_2_2" quad="160 216 56 56"/>
			<model name="picture_2_2" quad="156 220 56 56" uv_origin="0.285714 0.285714" uv="0.428571 0.428571"/>
			<model name="shadow_2_3" quad="744 416 56 56"/>
			<model name="picture_2_3" quad="740 420 56 56" uv_origin="0.428571 0.285714" uv="0.571429 0.428571"/>
			<model name="shadow_2_4" quad="160 516 56 56"/>
			<model name="picture_2_4" quad="156 520 56 56" uv_origin="0.571429 0.285714" uv="0.714286 0.428571"/>
			<model name="shadow_2_5" quad="94 116 56 56"/>
			<model name="picture_2_5" quad="90 120 56 56" uv_origin="0.714286 0.285714" uv="0.857143 0.428571"/>
			<model name="shadow_2_6" quad="942 216 56 56"/>
			<model name="picture_2_6" quad="938 220 56 56" uv_origin="0.857143 0.285714" uv="1.000000 0.428571"/>
			<model name="shadow_3_0" quad="94 416 56 56"/>
			<model name="picture_3_0" quad="90 420 56 56" uv_origin="0.000000 0.428571" uv="0.142857 0.571429"/>
			<model name="shadow_3_1" quad="744 616 56 56"/>
			<model name="picture_3_1" quad="740 620 56 56" uv_origin="0.142857 0.428571" uv="0.285714 0.571429"/>
			<model name="shadow_3_2" quad="876 116 56 56"/>
			<model name="picture_3_2" quad="872 120 56 56" uv_origin="0.285714 0.428571" uv="0.428571 0.571429"/>
			<model name="shadow_3_3" quad="488 364 56 56"/>
			<model name="picture_3_3" quad="484 368 56 56" uv_origin="0.428571 0.428571" uv="0.571429 0.571429"/>
			<model name="shadow_3_4" quad="942 416 56 56"/>
			<model name="picture_3_4" quad="938 420 56 56" uv_origin="0.571429 0.428571" uv="0.714286 0.571429"/>
			<model name="shadow_3_5" quad="94 616 56 56"/>
			<model name="picture_3_5" quad="90 620 56 56" uv_origin="0.714286 0.428571" uv="0.857143 0.571429"/>
			<model name="shadow_3_6" quad="28 216 56 56"/>
			<model name="picture_3_6" quad="24 220 56 56" uv_origin="0.857143 0.428571" uv="1.000000 0.571429"/>
			<model name="shadow_4_0" quad="876 316 56 56"/>
			<model name="picture_4_0" quad="872 320 56 56" uv_origin="0.000000 0.571429" uv="0.142857 0.714286"/>
			<model name="shadow_4_1" quad="28 516 56 56"/>
			<model name="picture_4_1" quad="24 520 56 56" uv_origin="0.142857 0.571429" uv="0.285714 0.714286"/>
			<model name="shadow_4_2" quad="942 616 56 56"/>
			<model name="picture_4_2" quad="938 620 56 56" uv_origin="0.285714 0.571429" uv="0.428571 0.714286"/>
			<model name="shadow_4_3" quad="810 216 56 56"/>
			<model name="picture_4_3" quad="806 220 56 56" uv_origin="0.428571 0.571429" uv="0.571429 0.714286"/>
			<model name="shadow_4_4" quad="226 316 56 56"/>
			<model name="picture_4_4" quad="222 320 56 56" uv_origin="0.571429 0.571429" uv="0.714286 0.714286"/>
			<model name="shadow_4_5" quad="876 516 56 56"/>
			<model name="picture_4_5" quad="872 520 56 56" uv_origin="0.714286 0.571429" uv="0.857143 0.714286"/>
			<model name="shadow_4_6" quad="744 116 56 56"/>
			<model name="picture_4_6" quad="740 120 56 56" uv_origin="0.857143 0.571429" uv="1.000000 0.714286"/>
			<model name="shadow_5_0" quad="226 216 56 56"/>
			<model name="picture_5_0" quad="222 220 56 56" uv_origin="0.000000 0.714286" uv="0.142857 0.857143"/>
			<model name="shadow_5_1" quad="810 416 56 56"/>
			<model name="picture_5_1" quad="806 420 56 56" uv_origin="0.142857 0.714286" uv="0.285714 0.857143"/>
			<model name="shadow_5_2" quad="226 516 56 56"/>
			<model name="picture_5_2" quad="222 520 56 56" uv_origin="0.285714 0.714286" uv="0.428571 0.857143"/>
			<model name="shadow_5_3" quad="160 116 56 56"/>
			<model name="picture_5_3" quad="156 120 56 56" uv_origin="0.428571 0.714286" uv="0.571429 0.857143"/>
			<model name="shadow_5_4" quad="744 316 56 56"/>
			<model name="picture_5_4" quad="740 320 56 56" uv_origin="0.571429 0.714286" uv="0.714286 0.857143"/>
			<model name="shadow_5_5" quad="160 416 56 56"/>
			<model name="picture_5_5" quad="156 420 56 56" uv_origin="0.714286 0.714286" uv="0.857143 0.857143"/>
			<model name="shadow_5_6" quad="810 616 56 56"/>
			<model name="picture_5_6" quad="806 620 56 56" uv_origin="0.857143 0.714286" uv="1.000000 0.857143"/>
			<model name="shadow_6_0" quad="942 116 56 56"/>
			<model name="picture_6_0" quad="938 120 56 56" uv_origin="0.000000 0.857143" uv="0.142857 1.000000"/>
			<model name="shadow_6_1" quad="94 316 56 56"/>
			<model name="picture_6_1" quad="90 320 56 56" uv_origin="0.142857 0.857143" uv="0.285714 1.000000"/>
			<model name="shadow_6_2" quad="744 516 56 56"/>
			<model name="picture_6_2" quad="740 520 56 56" uv_origin="0.285714 0.857143" uv="0.428571 1.000000"/>
			<model name="shadow_6_3" quad="160 616 56 56"/>
			<model name="picture_6_3" quad="156 620 56 56" uv_origin="0.428571 0.857143" uv="0.571429 1.000000"/>
			<model name="shadow_6_4" quad="94 216 56 56"/>
			<model name="picture_6_4" quad="90 220 56 56" uv_origin="0.571429 0.857143" uv="0.714286 1.000000"/>
			<model name="shadow_6_5" quad="942 316 56 56"/>
			<model name="picture_6_5" quad="938 320 56 56" uv_origin="0.714286 0.857143" uv="0.857143 1.000000"/>
			<model name="shadow_6_6" quad="94 516 56 56"/>
			<model name="picture_6_6" quad="90 520 56 56" uv_origin="0.857143 0.857143" uv="1.000000 1.000000"/>
			<model name="back_button" quad="852 24 150 56" uv="0.5 0.5" order="1"/>
		</models>
		<shaders>
			<shader name="frame_shadow" diffuse="textures\backdrop"/>
			<shader name="back" diffuse="textures\lock_board"/>
			<shader name="frame" diffuse="textures\puzzle_frame" opacity="textures\puzzle_frame_mask"/>
			<shader name="border" diffuse="textures\white"/>
			<shader name="empty_0_0" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_0_1" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_0_2" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_0_3" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_0_4" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_0_5" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_0_6" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_1_0" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_1_1" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_1_2" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_1_3" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_1_4" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_1_5" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_1_6" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_2_0" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_2_1" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_2_2" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_2_3" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_2_4" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_2_5" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_2_6" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_3_0" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_3_1" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_3_2" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_3_3" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_3_4" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_3_5" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_3_6" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_4_0" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_4_1" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_4_2" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_4_3" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_4_4" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_4_5" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_4_6" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_5_0" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_5_1" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_5_2" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_5_3" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_5_4" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_5_5" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_5_6" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_6_0" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_6_1" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_6_2" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_6_3" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_6_4" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_6_5" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="empty_6_6" diffuse="textures\puzzle_place" opacity="textures\puzzle_place_mask"/>
			<shader name="shadow_0_0" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_0_0" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_0_1" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_0_1" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_0_2" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_0_2" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_0_3" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_0_3" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_0_4" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_0_4" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_0_5" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_0_5" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_0_6" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_0_6" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_1_0" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_1_0" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_1_1" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_1_1" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_1_2" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_1_2" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_1_3" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_1_3" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_1_4" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_1_4" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_1_5" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_1_5" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_1_6" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_1_6" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_2_0" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_2_0" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_2_1" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_2_1" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_2_2" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_2_2" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_2_3" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_2_3" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_2_4" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_2_4" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_2_5" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_2_5" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_2_6" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_2_6" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_3_0" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_3_0" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_3_1" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_3_1" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_3_2" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_3_2" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_3_3" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_3_3" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_3_4" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_3_4" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_3_5" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_3_5" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_3_6" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_3_6" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_4_0" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_4_0" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_4_1" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_4_1" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_4_2" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_4_2" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_4_3" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_4_3" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_4_4" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_4_4" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_4_5" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_4_5" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_4_6" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_4_6" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_5_0" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_5_0" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_5_1" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_5_1" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_5_2" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_5_2" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_5_3" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_5_3" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_5_4" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_5_4" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_5_5" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_5_5" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_5_6" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_5_6" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_6_0" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_6_0" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_6_1" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_6_1" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_6_2" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_6_2" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_6_3" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_6_3" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_6_4" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_6_4" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_6_5" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_6_5" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="shadow_6_6" diffuse="textures\puzzle_shadow" opacity="textures\puzzle_shadow_mask"/>
			<shader name="picture_6_6" diffuse="textures\puzzle_picture" clamp="true"/>
			<shader name="back_button" diffuse="textures\button_looks" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4" sspeed="0"/>
		</shaders>
		<form>
			<window name="frame_shadow" model="frame_shadow"/>
			<window name="back" model="back"/>
			<window name="frame" model="frame"/>
			<window name="empty_0_0" model="empty_0_0"/>
			<window name="empty_0_1" model="empty_0_1"/>
			<window name="empty_0_2" model="empty_0_2"/>
			<window name="empty_0_3" model="empty_0_3"/>
			<window name="empty_0_4" model="empty_0_4"/>
			<window name="empty_0_5" model="empty_0_5"/>
			<window name="empty_0_6" model="empty_0_6"/>
			<window name="empty_1_0" model="empty_1_0"/>
			<window name="empty_1_1" model="empty_1_1"/>
			<window name="empty_1_2" model="empty_1_2"/>
			<window name="empty_1_3" model="empty_1_3"/>
			<window name="empty_1_4" model="empty_1_4"/>
			<window name="empty_1_5" model="empty_1_5"/>
			<window name="empty_1_6" model="empty_1_6"/>
			<window name="empty_2_0" model="empty_2_0"/>
			<window name="empty_2_1" model="empty_2_1"/>
			<window name="empty_2_2" model="empty_2_2"/>
			<window name="empty_2_3" model="empty_2_3"/>
			<window name="empty_2_4" model="empty_2_4"/>
			<window name="empty_2_5" model="empty_2_5"/>
			<window name="empty_2_6" model="empty_2_6"/>
			<window name="empty_3_0" model="empty_3_0"/>
			<window name="empty_3_1" model="empty_3_1"/>
			<window name="empty_3_2" model="empty_3_2"/>
			<window name="empty_3_3" model="empty_3_3"/>
			<window name="empty_3_4" model="empty_3_4"/>
			<window name="empty_3_5" model="empty_3_5"/>
			<window name="empty_3_6" model="empty_3_6"/>
			<window name="empty_4_0" model="empty_4_0"/>
			<window name="empty_4_1" model="empty_4_1"/>
			<window name="empty_4_2" model="empty_4_2"/>
			<window name="empty_4_3" model="empty_4_3"/>
			<window name="empty_4_4" model="empty_4_4"/>
			<window name="empty_4_5" model="empty_4_5"/>
			<window name="empty_4_6" model="empty_4_6"/>
			<window name="empty_5_0" model="empty_5_0"/>
			<window name="empty_5_1" model="empty_5_1"/>
			<window name="empty_5_2" model="empty_5_2"/>
			<window name="empty_5_3" model="empty_5_3"/>
			<window name="empty_5_4" model="empty_5_4"/>
			<window name="empty_5_5" model="empty_5_5"/>
			<window name="empty_5_6" model="empty_5_6"/>
			<window name="empty_6_0" model="empty_6_0"/>
			<window name="empty_6_1" model="empty_6_1"/>
			<window name="empty_6_2" model="empty_6_2"/>
			<window name="empty_6_3" model="empty_6_3"/>
			<window name="empty_6_4" model="empty_6_4"/>
			<window name="empty_6_5" model="empty_6_5"/>
			<window name="empty_6_6" model="empty_6_6"/>
			<window name="shadow_0_0" model="shadow_0_0"/>
			<window name="picture_0_0" model="picture_0_0"/>
			<window name="shadow_0_1" model="shadow_0_1"/>
			<window name="picture_0_1" model="picture_0_1"/>
			<window name="shadow_0_2" model="shadow_0_2"/>
			<window name="picture_0_2" model="picture_0_2"/>
			<window name="shadow_0_3" model="shadow_0_3"/>
			<window name="picture_0_3" model="picture_0_3"/>
			<window name="shadow_0_4" model="shadow_0_4"/>
			<window name="picture_0_4" model="picture_0_4"/>
			<window name="shadow_0_5" model="shadow_0_5"/>
			<window name="picture_0_5" model="picture_0_5"/>
			<window name="shadow_0_6" model="shadow_0_6"/>
			<window name="picture_0_6" model="picture_0_6"/>
			<window name="shadow_1_0" model="shadow_1_0"/>
			<window name="picture_1_0" model="picture_1_0"/>
			<window name="shadow_1_1" model="shadow_1_1"/>
			<window name="picture_1_1" model="picture_1_1"/>
			<window name="shadow_1_2" model="shadow_1_2"/>
			<window name="picture_1_2" model="picture_1_2"/>
			<window name="shadow_1_3" model="shadow_1_3"/>
			<window name="picture_1_3" model="picture_1_3"/>
			<window name="shadow_1_4" model="shadow_1_4"/>
			<window name="picture_1_4" model="picture_1_4"/>
			<window name="shadow_1_5" model="shadow_1_5"/>
			<window name="picture_1_5" model="picture_1_5"/>
			<window name="shadow_1_6" model="shadow_1_6"/>
			<window name="picture_1_6" model="picture_1_6"/>
			<window name="shadow_2_0" model="shadow_2_0"/>
			<window name="picture_2_0" model="picture_2_0"/>
			<window name="shadow_2_1" model="shadow_2_1"/>
			<window name="picture_2_1" model="picture_2_1"/>
			<window name="shadow_2_2" model="shadow_2_2"/>
			<window name="picture_2_2" model="picture_2_2"/>
			<window name="shadow_2_3" model="shadow_2_3"/>
			<window name="picture_2_3" model="picture_2_3"/>
			<window name="shadow_2_4" model="shadow_2_4"/>
			<window name="picture_2_4" model="picture_2_4"/>
			<window name="shadow_2_5" model="shadow_2_5"/>
			<window name="picture_2_5" model="picture_2_5"/>
			<window name="shadow_2_6" model="shadow_2_6"/>
			<window name="picture_2_6" model="picture_2_6"/>
			<window name="shadow_3_0" model="shadow_3_0"/>
			<window name="picture_3_0" model="picture_3_0"/>
			<window name="shadow_3_1" model="shadow_3_1"/>
			<window name="picture_3_1" model="picture_3_1"/>
			<window name="shadow_3_2" model="shadow_3_2"/>
			<window name="picture_3_2" model="picture_3_2"/>
			<window name="shadow_3_3" model="shadow_3_3"/>
			<window name="picture_3_3" model="picture_3_3"/>
			<window name="shadow_3_4" model="shadow_3_4"/>
			<window name="picture_3_4" model="picture_3_4"/>
			<window name="shadow_3_5" model="shadow_3_5"/>
			<window name="picture_3_5" model="picture_3_5"/>
			<window name="shadow_3_6" model="shadow_3_6"/>
			<window name="picture_3_6" model="picture_3_6"/>
			<window name="shadow_4_0" model="shadow_4_0"/>
			<window name="picture_4_0" model="picture_4_0"/>
			<window name="shadow_4_1" model="shadow_4_1"/>
			<window name="picture_4_1" model="picture_4_1"/>
			<window name="shadow_4_2" model="shadow_4_2"/>
			<window name="picture_4_2" model="picture_4_2"/>
			<window name="shadow_4_3" model="shadow_4_3"/>
			<window name="picture_4_3" model="picture_4_3"/>
			<window name="shadow_4_4" model="shadow_4_4"/>
			<window name="picture_4_4" model="picture_4_4"/>
			<window name="shadow_4_5" model="shadow_4_5"/>
			<window name="picture_4_5" model="picture_4_5"/>
			<window name="shadow_4_6" model="shadow_4_6"/>
			<window name="picture_4_6" model="picture_4_6"/>
			<window name="shadow_5_0" model="shadow_5_0"/>
			<window name="picture_5_0" model="picture_5_0"/>
			<window name="shadow_5_1" model="shadow_5_1"/>
			<window name="picture_5_1" model="picture_5_1"/>
			<window name="shadow_5_2" model="shadow_5_2"/>
			<window name="picture_5_2" model="picture_5_2"/>
			<window name="shadow_5_3" model="shadow_5_3"/>
			<window name="picture_5_3" model="picture_5_3"/>
			<window name="shadow_5_4" model="shadow_5_4"/>
			<window name="picture_5_4" model="picture_5_4"/>
			<window name="shadow_5_5" model="shadow_5_5"/>
			<window name="picture_5_5" model="picture_5_5"/>
			<window name="shadow_5_6" model="shadow_5_6"/>
			<window name="picture_5_6" model="picture_5_6"/>
			<window name="shadow_6_0" model="shadow_6_0"/>
			<window name="picture_6_0" model="picture_6_0"/>
			<window name="shadow_6_1" model="shadow_6_1"/>
			<window name="picture_6_1" model="picture_6_1"/>
			<window name="shadow_6_2" model="shadow_6_2"/>
			<window name="picture_6_2" model="picture_6_2"/>
			<window name="shadow_6_3" model="shadow_6_3"/>
			<window name="picture_6_3" model="picture_6_3"/>
			<window name="shadow_6_4" model="shadow_6_4"/>
			<window name="picture_6_4" model="picture_6_4"/>
			<window name="shadow_6_5" model="shadow_6_5"/>
			<window name="picture_6_5" model="picture_6_5"/>
			<window name="shadow_6_6" model="shadow_6_6"/>
			<window name="picture_6_6" model="picture_6_6"/>
			<window name="border" model="border"/>
			<button name="back_button" model="back_button" select_sound="audio\game\button_select">
				<static name="label" helper="back_button" font_id="1" alignment="cc" text_id="MINIGAME_BACK"/>
			</button>
		</form>
	</resource>
</resources>
