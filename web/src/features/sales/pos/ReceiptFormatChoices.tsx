const Choices = [
  { value: 'thermal-50', label: 'Thermal (50mm)', help: 'Compact POS printer' },
  { value: 'thermal', label: 'Thermal (80mm)', help: 'Standard POS printer' },
  { value: 'standard', label: 'Standard (A4/Letter)', help: 'Office printer' },
] as const

export function ReceiptFormatChoices({ value, onChange }: { value: string; onChange: (format: string) => void }) {
  return (
    <fieldset className="receipt-formats">
      <legend>Receipt</legend>
      {Choices.map((choice) => (
        <label key={choice.value} className="receipt-formats__choice">
          <input
            type="radio"
            name="receipt-format"
            value={choice.value}
            checked={value === choice.value}
            onChange={() => {
              onChange(choice.value)
            }}
          />
          <span>
            <strong>{choice.label}</strong>
            <small>{choice.help}</small>
          </span>
        </label>
      ))}
    </fieldset>
  )
}
