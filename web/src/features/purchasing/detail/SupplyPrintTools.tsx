import { ChevronDown, Printer } from 'lucide-react'
import { Button } from '../../../kit/Button.tsx'
import { Menu, MenuItem } from '../../../kit/Menu.tsx'
import { dayText } from '../../../shared/format/formatters.ts'
import { useSheetPrint } from '../../../shared/printSheets/index.ts'
import type { SupplyDetail } from '../supplyService.ts'
import { purchaseSheet, purchaseSlip, transfersSheet } from './supplySheets.ts'

interface Props {
  detail: SupplyDetail
  company: string
  showCost: boolean
}

// Print A4 (the full purchase, or its transfers) and the compact slip.
export function SupplyPrintTools({ detail, company, showCost }: Props) {
  const sheets = useSheetPrint()
  const dateText = dayText(detail.supply.date)
  return (
    <>
      <Menu trigger={<Button disabled={sheets.busy} icon={<ChevronDown aria-hidden="true" size={16} />}>Print A4</Button>}>
        <MenuItem onSelect={() => void sheets.print(purchaseSheet(detail, company, dateText, showCost), 'a4')}>Full purchase detail</MenuItem>
        <MenuItem disabled={detail.transfers.length === 0} onSelect={() => void sheets.print(transfersSheet(detail, company, showCost), 'a4')}>
          All transfers on one sheet
        </MenuItem>
      </Menu>
      <Button disabled={sheets.busy} icon={<Printer aria-hidden="true" size={16} />} title="Compact receipt-style slip" onClick={() => void sheets.print(purchaseSlip(detail, company, dateText, showCost), 'slip')}>
        Print Slip
      </Button>
    </>
  )
}
