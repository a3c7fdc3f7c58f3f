import { useState } from 'react'
import { DataPage } from '../../../kit/dataPage/index.ts'
import { Checkbox } from '../../../kit/Checkbox.tsx'
import type { ReportRow } from '../services/reportPage.ts'
import { ChoiceLists, choiceChips, NoChoices, optionId as idOf, optionName as nameOf, PaymentTypes, TxFilters, type ChoiceList, type TradingChoices } from './tradingFilters.ts'

interface DialogProps {
  // Lists only, or with the trading reports' own choices.
  kind: 'transactions' | 'sales' | 'lists'
  lists: readonly ChoiceList[]
  options: Partial<Record<ChoiceList, ReportRow[]>>
  value: TradingChoices
  isOpen: boolean
  onClose: () => void
  onApply: (choices: TradingChoices) => void
}

export function TradingFilterDialog({ kind, lists, options, value, isOpen, onClose, onApply }: DialogProps) {
  const [draft, setDraft] = useState(value)
  const [openedWith, setOpenedWith] = useState(value)
  if (openedWith !== value) {
    setOpenedWith(value)
    setDraft(value)
  }
  const active = choiceChips(draft, options).length > 0
  const togglePayment = (type: string) => {
    setDraft({ ...draft, paymentTypes: draft.paymentTypes.includes(type) ? draft.paymentTypes.filter((entry) => entry !== type) : [...draft.paymentTypes, type] })
  }
  return (
    <DataPage.FilterModal
      isOpen={isOpen}
      onClose={onClose}
      hasActiveFilters={active}
      onClearFilters={() => { onApply(NoChoices) }}
      onApply={() => { onApply(draft) }}
    >
      {lists.map((list) => (
        <DataPage.FilterGroup key={list} label={ChoiceLists[list].label}>
          <select
            multiple
            value={[...(draft.lists[list] ?? [])]}
            onChange={(event) => { setDraft({ ...draft, lists: { ...draft.lists, [list]: [...event.target.selectedOptions].map((option) => option.value) } }) }}
          >
            {(options[list] ?? []).map((option) => <option key={idOf(option)} value={idOf(option)}>{nameOf(option)}</option>)}
          </select>
        </DataPage.FilterGroup>
      ))}
      {kind === 'lists' ? null : kind === 'sales' ? (
        <DataPage.FilterGroup label="Transaction filter">
          <select value={draft.txFilter} onChange={(event) => { setDraft({ ...draft, txFilter: event.target.value }) }}>
            {TxFilters.map((entry) => <option key={entry.value} value={entry.value}>{entry.label}</option>)}
          </select>
        </DataPage.FilterGroup>
      ) : (
        <DataPage.FilterGroup label="Payment types">
          <span className="report-kinds">
            {PaymentTypes.map((type) => (
              <Checkbox key={type.value} label={<bdi>{type.label}</bdi>} checked={draft.paymentTypes.includes(type.value)} onChange={() => { togglePayment(type.value) }} />
            ))}
          </span>
        </DataPage.FilterGroup>
      )}
      {kind !== 'lists' && (
        <DataPage.FilterGroup label="Discounted">
          <Checkbox label="Discounted only" checked={draft.discountedOnly} onChange={(event) => { setDraft({ ...draft, discountedOnly: event.target.checked }) }} />
        </DataPage.FilterGroup>
      )}
    </DataPage.FilterModal>
  )
}
