import { ReceiptFormats } from '../../../shared/printing/receipts/receiptFormat.ts'

// One name per format, the receipts' own; the help says which printer it suits.
const Help: Readonly<Record<string, string>> = {
  'thermal-50': 'Compact POS printer',
  thermal: 'Standard POS printer',
  standard: 'Office printer',
}

export function ReceiptFormatChoices({ value, onChange }: { value: string; onChange: (format: string) => void }) {
  return (
    <fieldset className="receipt-formats">
      <legend>Receipt</legend>
      {ReceiptFormats.map((choice) => (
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
            <small>{Help[choice.value]}</small>
          </span>
        </label>
      ))}
    </fieldset>
  )
}
