import { useQuery } from '@tanstack/react-query'
import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { CheckingText } from '../../../shared/attemptKeys/index.ts'
import { plural } from '../../../shared/format/formatters.ts'
import { decimalPlacesOf, fromMinorUnits, linesTotalInMinorUnits } from '../../../shared/money/index.ts'
import type { WorklistEntry } from '../clinicReaders.ts'
import { ClinicQueries } from '../clinicQueries.ts'
import { ListPager } from '../ListPager.tsx'
import { useOpenedScope } from '../openedScope.ts'
import { billOf, KeepBillText, NoPointOfSaleText, type BillRequest } from './billRequest.ts'
import { BillingStoreField } from './BillingStoreField.tsx'
import { ChargeLines } from './ChargeLines.tsx'
import { useChosenCharges } from './chosenCharges.ts'
import { StartBillAgainDialog } from './StartBillAgainDialog.tsx'
import { useClinicBill } from './useClinicBill.ts'

const SetupText = 'Unable to load billing setup.'
const ItemsText = 'Unable to load pending items.'


type Notice = { tone: 'success' | 'danger'; text: string } | null

// The pending charges of an open encounter, billed to the patient's account
// once: a bill without an answer stays locked until "Retry same bill" confirms it.
// What is chosen is kept by charge across the pages of the list.
export function BillingPanel({ entry }: { entry: WorklistEntry }) {
  const scope = useOpenedScope()
  const { currency, formatCurrency } = useSettings()
  const encounter = entry.encounter
  const [skip, setSkip] = useState(0)
  const stores = useQuery(ClinicQueries.billingStores(scope))
  const charges = useQuery(ClinicQueries.charges(scope, encounter.id, skip))
  const pointOfSale = useQuery(ClinicQueries.pointOfSale())
  const { write, bill, retry, failureText } = useClinicBill(scope, encounter.id)
  const [storeId, setStoreId] = useState<number | null>(null)
  const chosen = useChosenCharges()
  const [notice, setNotice] = useState<Notice>(null)
  const [restarting, setRestarting] = useState(false)

  const held: BillRequest | null = write.body
  const settle = (result: Awaited<ReturnType<typeof bill>>) => {
    if (result.kind === 'confirmed') {
      chosen.clear()
      setSkip(0)
      setNotice({ tone: 'success', text: `Bill confirmed · Receipt ${result.result.receiptNo} · Journal #${String(result.result.journalId)}` })
    } else if (result.kind === 'refused') setNotice({ tone: 'danger', text: describeError(result.error, failureText()) })
    else if (result.kind === 'unconfirmed') setNotice(null)
  }

  const loadFailure = stores.isError || pointOfSale.isError ? SetupText : charges.isError ? describeError(charges.error, ItemsText) : null
  const chosenStore = held?.storeId ?? storeId
  const noPointOfSale = pointOfSale.isSuccess && pointOfSale.data === null
  const rows = charges.data ?? []
  const changed = held === null ? chosen.changedOn(rows) : []
  const billed = held === null ? chosen.lines : held.expectedLines
  const places = decimalPlacesOf(currency?.decimalPlaces)
  const total = fromMinorUnits(Number(linesTotalInMinorUnits(billed, places)), places)
  const ready = !encounter.isClosed && chosenStore !== null && chosen.lines.length > 0 && changed.length === 0 && pointOfSale.data != null && !write.busy

  return (
    <section className="clinic-panel" aria-label="Billing">
      <h2>
        Billing · {encounter.code} · <bdi>{entry.patientName}</bdi>
      </h2>
      {encounter.isClosed && <Alert tone="info">This encounter is closed.</Alert>}
      {noPointOfSale && <Alert>{NoPointOfSaleText}</Alert>}
      {loadFailure !== null && (
        <Alert action={<Button size="sm" onClick={() => void Promise.all([stores.refetch(), charges.refetch(), pointOfSale.refetch()])}>Try again</Button>}>{loadFailure}</Alert>
      )}
      {notice && <Alert tone={notice.tone}>{notice.text}</Alert>}
      {write.phase === 'checking' && <Alert tone="warning">{CheckingText}</Alert>}
      {write.phase === 'unconfirmed' && (
        <Alert tone="warning" title="Not confirmed">
          <p>{failureText()}</p>
          <p>{KeepBillText}</p>
          <p className="clinic-actions">
            <Button variant="primary" size="sm" onClick={() => void retry().then(settle)}>
              Retry same bill
            </Button>
            <Button size="sm" onClick={() => { setRestarting(true) }}>
              Start again
            </Button>
          </p>
        </Alert>
      )}
      <div className="clinic-form">
        <BillingStoreField
          label="Billing store"
          stores={stores.data ?? []}
          value={chosenStore}
          disabled={write.locked}
          onChange={(value) => { setStoreId(value === '' ? null : Number(value)) }}
        />
      </div>
      {changed.length > 0 && <Alert tone="warning">{`Changed since chosen: ${changed.map((id) => `#${String(id)}`).join(', ')}. Choose again to bill as quoted now.`}</Alert>}
      <ChargeLines
        charges={held === null ? rows : held.expectedLines}
        selected={held === null ? chosen.ids : new Set(held.itemIds)}
        locked={write.locked || encounter.isClosed}
        loading={held === null && charges.isPending}
        onToggle={chosen.toggle}
      />
      {held === null && <ListPager skip={skip} count={rows.length} onPage={setSkip} />}
      {billed.length > 0 && <p className="clinic-note">{`${plural(billed.length, 'charge')} chosen · Total ${formatCurrency(total)}`}</p>}
      {!write.locked && !encounter.isClosed && (
        <div className="clinic-actions">
          <Button
            variant="primary"
            disabled={!ready}
            busy={write.busy}
            onClick={() => {
              if (chosenStore === null || pointOfSale.data == null) return
              setNotice(null)
              void bill(billOf(chosen.lines, chosenStore, pointOfSale.data)).then(settle)
            }}
          >
            Bill selected charges
          </Button>
          <span className="clinic-note">Billing posts the selected charges to the patient’s account.</span>
        </div>
      )}
      <StartBillAgainDialog
        open={restarting}
        onClose={() => { setRestarting(false) }}
        onConfirm={() => {
          setRestarting(false)
          write.startAgain()
        }}
      />
    </section>
  )
}
