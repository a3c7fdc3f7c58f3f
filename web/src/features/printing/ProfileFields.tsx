import type { ReactNode } from 'react'
import { PrintProviders, providerText, RenderStrategies, type PrintPurpose } from '../../shared/printing/printProfile.ts'
import { printingWords } from '../../shared/printing/printingWords.ts'
import type { PrinterList } from '../../shared/printing/printerInventory.ts'
import { isolatedText } from '../../kit/isolatedText.ts'

export type ProfileDraft = Record<string, unknown>

interface FieldsProps {
  purpose: PrintPurpose
  draft: ProfileDraft
  printers: PrinterList | null
  canManageCopies: boolean
  onChange: (field: string, value: unknown) => void
}

const id = (purpose: string, field: string): string => `printer-${purpose}-${field}`
const shown = (value: unknown): string => (typeof value === 'string' || typeof value === 'number' ? String(value) : '')

function Field({ purpose, field, label, children }: { purpose: string; field: string; label: string; children: ReactNode }) {
  return (
    <div className="printer-field">
      <label htmlFor={id(purpose, field)}>{label}</label>
      {children}
    </div>
  )
}

function NumberField(props: FieldsProps & { field: string; label: string; min: number; max: number; step: number; placeholder?: string }) {
  const { purpose, field, label, min, max, step, placeholder, draft, onChange } = props
  return (
    <Field purpose={purpose} field={field} label={label}>
      <input
        id={id(purpose, field)}
        type="number"
        min={min}
        max={max}
        step={step}
        placeholder={placeholder}
        value={shown(draft[field])}
        onChange={(event) => {
          onChange(field, event.target.value)
        }}
      />
    </Field>
  )
}

function PrinterChoice({ purpose, draft, printers, onChange }: FieldsProps) {
  const name = typeof draft.printerName === 'string' ? draft.printerName : ''
  const listed = printers?.printers ?? []
  const missing = name !== '' && !listed.some((printer) => printer.name.toLowerCase() === name.toLowerCase())
  const fallback = printers?.defaultPrinter ? ` (${isolatedText(printers.defaultPrinter)})` : ''
  return (
    <Field purpose={purpose} field="printerName" label={printingWords().printerField}>
      <select
        id={id(purpose, 'printerName')}
        value={name}
        onChange={(event) => {
          onChange('printerName', event.target.value)
        }}
      >
        <option value="">{`${printingWords().useDefault}${fallback}`}</option>
        {listed.map((printer) => (
          <option key={printer.name} value={printer.name}>
            {printer.isDefault ? `${isolatedText(printer.name)} — default` : printer.name}
          </option>
        ))}
        {missing && <option value={name}>{`${isolatedText(name)} — unavailable`}</option>}
      </select>
      {missing && printers?.supported && <p className="printer-note printer-warning">This saved printer is not currently installed.</p>}
    </Field>
  )
}

function Choice({ purpose, field, label, options, draft, onChange }: FieldsProps & { field: string; label: string; options: readonly { value: string; label: string }[] }) {
  return (
    <Field purpose={purpose} field={field} label={label}>
      <select
        id={id(purpose, field)}
        value={shown(draft[field])}
        onChange={(event) => {
          onChange(field, event.target.value)
        }}
      >
        {options.map((option) => (
          <option key={option.value} value={option.value}>
            {option.label}
          </option>
        ))}
      </select>
    </Field>
  )
}

const Orientations = [
  { value: 'portrait', label: 'Portrait' },
  { value: 'landscape', label: 'Landscape' },
] as const

const Margins = [
  ['marginTopMm', 'Top'],
  ['marginRightMm', 'Right'],
  ['marginBottomMm', 'Bottom'],
  ['marginLeftMm', 'Left'],
] as const

// The edit fields of one print profile; values stay as entered until saved.
export function ProfileFields(props: FieldsProps) {
  const { purpose, draft, canManageCopies, onChange } = props
  const providers = PrintProviders.filter((provider) => (provider.purposes as readonly string[]).includes(purpose)).map((provider) => ({ value: provider.value, label: providerText(provider.value) }))
  return (
    <div className="printer-fields">
      <PrinterChoice {...props} />
      <div>
        <Choice {...props} field="printProvider" label="Print provider" options={providers} />
        <p className="printer-note">The selected provider is used exclusively. Quillmar never retries through another provider.</p>
      </div>
      <Choice {...props} field="renderStrategy" label="Render strategy" options={RenderStrategies} />
      <NumberField {...props} field="mediaWidthMm" label="Media width (mm)" min={20} max={500} step={0.1} />
      <NumberField {...props} field="mediaHeightMm" label="Media height (mm)" min={10} max={1000} step={0.1} placeholder={purpose === 'receipt' ? 'Variable' : undefined} />
      <NumberField {...props} field="printableWidthMm" label="Printable width (mm)" min={10} max={500} step={0.1} />
      <NumberField {...props} field="dpi" label="Printer DPI" min={72} max={1200} step={1} />
      {canManageCopies && <NumberField {...props} field="copies" label="Copies" min={1} max={99} step={1} />}
      <Choice {...props} field="orientation" label="Orientation" options={Orientations} />
      {draft.printProvider === 'escpos' && (
        <>
          <NumberField {...props} field="escPosFeedLines" label="Feed lines after print" min={0} max={20} step={1} />
          <Field purpose={purpose} field="escPosCut" label="Cut paper">
            <select
              id={id(purpose, 'escPosCut')}
              value={draft.escPosCut === false ? 'no' : 'yes'}
              onChange={(event) => {
                onChange('escPosCut', event.target.value === 'yes')
              }}
            >
              <option value="yes">Yes</option>
              <option value="no">No</option>
            </select>
          </Field>
        </>
      )}
      <fieldset className="printer-margins">
        <legend>Margins (mm)</legend>
        {Margins.map(([field, label]) => (
          <NumberField key={field} {...props} field={field} label={label} min={0} max={100} step={0.1} />
        ))}
      </fieldset>
    </div>
  )
}
