import { ChevronDown, Printer } from 'lucide-react'
import { Button } from '../../kit/Button.tsx'
import { Menu, MenuItem, MenuText } from '../../kit/Menu.tsx'
import { useSheetPrint, type SheetLayout } from '../../shared/printSheets/index.ts'
import type { StoreSheet } from './transferSheets.ts'

const Layouts: readonly { layout: SheetLayout; label: string; description: string }[] = [
  { layout: 'a4', label: 'Print A4', description: 'Full tabular format on A4 paper' },
  { layout: 'slip', label: 'Print Slip', description: 'Compact receipt-style slip' },
]

// Print A4 and Print Slip: every store's sheet in one print, or one store's.
// A single sheet prints straight from its button.
export function TransferPrintTools({ sheets }: { sheets: readonly StoreSheet[] }) {
  const printing = useSheetPrint()
  if (sheets.length === 0) return null
  const all = sheets.map((entry) => entry.sheet)
  return (
    <div className="transfer-print" role="group" aria-label="Print">
      {Layouts.map(({ layout, label, description }) =>
        sheets.length === 1 ? (
          <Button key={layout} disabled={printing.busy} icon={<Printer aria-hidden="true" size={16} />} title={description} onClick={() => void printing.print(all, layout)}>
            {label}
          </Button>
        ) : (
          <Menu key={layout} align="start" trigger={<Button disabled={printing.busy} title={description} icon={<ChevronDown aria-hidden="true" size={16} />}>{label}</Button>}>
            <MenuText>{description}</MenuText>
            <MenuItem onSelect={() => void printing.print(all, layout)}>All stores</MenuItem>
            {sheets.map((entry, index) => (
              <MenuItem key={`${entry.store}-${String(index)}`} onSelect={() => void printing.print(entry.sheet, layout)}>
                {entry.store || 'Store'}
              </MenuItem>
            ))}
          </Menu>
        ),
      )}
    </div>
  )
}
