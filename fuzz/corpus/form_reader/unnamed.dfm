object TSampleForm
  object G1: TSampleGadget
    object TSampleGadget
      Caption = 'inner'
    end
  end
end
