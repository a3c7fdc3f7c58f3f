import { useState } from 'react'
import { useQuery } from '@tanstack/react-query'
import { ArrowLeft, ChevronDown } from 'lucide-react'
import { useNavigate, useParams, useSearchParams } from 'react-router-dom'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Card } from '../../../kit/Card.tsx'
import { Menu, MenuItem } from '../../../kit/Menu.tsx'
import { PageHeader } from '../../../kit/PageHeader.tsx'
import { StateMessage } from '../../../kit/StateMessage.tsx'
import { showToast } from '../../../kit/toastStore.ts'
import { downloadBlob } from '../../../platform/export/csv.ts'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { dayText } from '../../../shared/format/formatters.ts'
import { sheetCompany } from '../../../shared/printSheets/index.ts'
import { CorrectionPanel } from '../correction/CorrectionPanel.tsx'
import { correctionRefusal } from '../correction/correctionCopy.ts'
import { mayRecordPayment } from '../paymentState.ts'
import { CorrectParam } from '../postingPaths.ts'
import { RecordPaymentDialog } from '../payments/RecordPaymentDialog.tsx'
import { SupplyTermsDialog } from '../terms/SupplyTermsDialog.tsx'
import { SupplyQueries } from '../supplyQueries.ts'
import type { SupplyDetail } from '../supplyService.ts'
import { csvBaseName, itemsCsv, transfersCsv } from './supplyCsv.ts'
import { SupplyItemsTable } from './SupplyItemsTable.tsx'
import { SupplyPrintTools } from './SupplyPrintTools.tsx'
import { SupplySummary } from './SupplySummary.tsx'
import { SupplyTransfers } from './SupplyTransfers.tsx'

interface Props {
  showCost: boolean
  canPay: boolean
  canCorrect: boolean
  backTo: string
}

const saveCsv = (name: string, text: string) => {
  downloadBlob(name, text, 'text/csv')
}

// One posted purchase: its head, its lines, the transfers it made, and its payments.
export function SupplyDetailScreen({ showCost, canPay, canCorrect, backTo }: Props) {
  const supplyId = Number(useParams().id)
  const navigate = useNavigate()
  const [paying, setPaying] = useState(false)
  const [terms, setTerms] = useState(false)
  const [search] = useSearchParams()
  // The list's "Edit" opens the purchase in correction mode.
  const [correcting, setCorrecting] = useState(() => canCorrect && search.get(CorrectParam) === '1')
  const { config } = useSettings()
  const detail = useQuery(SupplyQueries.supply(supplyId))
  const back = (
    <Button variant="ghost" icon={<ArrowLeft aria-hidden="true" size={16} />} onClick={() => { navigate(backTo) }}>
      Back to Stock Purchases
    </Button>
  )
  if (detail.isError || !(supplyId > 0))
    return (
      <div className="supply-detail">
        {back}
        <Alert action={<Button size="sm" onClick={() => void detail.refetch()}>Try Again</Button>}>Failed to load supply details.</Alert>
      </div>
    )
  if (!detail.isSuccess)
    return (
      <div className="supply-detail">
        {back}
        <StateMessage kind="empty" title="Loading..." />
      </div>
    )
  const loaded: SupplyDetail = detail.data
  const { supply } = loaded
  const name = csvBaseName(loaded)
  const company = sheetCompany(config.companyName, supply.store)
  const refusal = correctionRefusal(loaded)
  return (
    <div className="supply-detail">
      {back}
      <PageHeader
        title={supply.receiptNo ? <>Purchase <bdi>{supply.receiptNo}</bdi></> : `Purchase #${String(supply.id)}`}
        subtitle={<bdi>{supply.supplier}</bdi>}
        tools={
          <>
            {canCorrect && refusal === null && !correcting && (
              <Button onClick={() => { setCorrecting(true) }}>Correct Purchase</Button>
            )}
            {canCorrect && supply.supplierId > 0 && <Button onClick={() => { setTerms(true) }}>Supply Terms</Button>}
            {canPay && mayRecordPayment(supply) && (
              <Button variant="primary" onClick={() => { setPaying(true) }}>
                Record Payment
              </Button>
            )}
            <SupplyPrintTools detail={loaded} company={company} showCost={showCost} />
            <Menu trigger={<Button icon={<ChevronDown aria-hidden="true" size={16} />}>Export CSV</Button>}>
              <MenuItem onSelect={() => { saveCsv(`${name}-items.csv`, itemsCsv(loaded, dayText(supply.date), showCost, company)) }}>Items — Download as spreadsheet</MenuItem>
              <MenuItem disabled={loaded.transfers.length === 0} onSelect={() => { saveCsv(`${name}-transfers.csv`, transfersCsv(loaded, showCost)) }}>
                Transfers — Download as spreadsheet
              </MenuItem>
            </Menu>
          </>
        }
      />
      <SupplySummary detail={loaded} showCost={showCost} now={new Date()} />
      {correcting && refusal !== null && <Alert tone="warning">{refusal}</Alert>}
      {correcting && refusal === null && (
        <CorrectionPanel
          detail={loaded}
          onDiscard={() => { setCorrecting(false) }}
          onDone={() => {
            setCorrecting(false)
            showToast('Purchase corrected.', 'success')
          }}
        />
      )}
      <Card title="Items">
        <SupplyItemsTable items={loaded.items} showCost={showCost} />
      </Card>
      <Card title="Related transfers">
        <SupplyTransfers transfers={loaded.transfers} showCost={showCost} />
      </Card>
      {terms && (
        <SupplyTermsDialog
          supplierId={supply.supplierId}
          supplier={supply.supplier}
          onClose={() => { setTerms(false) }}
          onSaved={() => {
            setTerms(false)
            showToast('Supply terms saved.', 'success')
          }}
        />
      )}
      {paying && (
        <RecordPaymentDialog
          supply={supply}
          onClose={() => { setPaying(false) }}
          onDone={(message) => {
            setPaying(false)
            showToast(message, 'success')
          }}
        />
      )}
    </div>
  )
}
