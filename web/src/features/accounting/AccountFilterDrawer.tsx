import { DataPage } from '../../kit/dataPage/index.ts'
import { Select } from '../../kit/Field.tsx'
import type { AccountingCatalogue } from './accountingService.ts'
import { chooseHead, ledgersOf, NoAccountFilter, type AccountFilter } from './accountFilter.ts'

const chosen = (value: string): number | null => (value === '' ? null : Number(value))

interface DrawerProps {
  isOpen: boolean
  onClose: () => void
  catalogue: AccountingCatalogue
  filter: AccountFilter
  onChange: (filter: AccountFilter) => void
}

export function AccountFilterDrawer({ isOpen, onClose, catalogue, filter, onChange }: DrawerProps) {
  return (
    <DataPage.FilterDrawer
      isOpen={isOpen}
      onClose={onClose}
      hasActiveFilters={filter.headId !== null || filter.nominalId !== null}
      onClearFilters={() => {
        onChange(NoAccountFilter)
      }}
      onApply={onClose}
    >
      <DataPage.FilterGroup label="Account head">
        <Select
          value={filter.headId ?? ''}
          onChange={(event) => {
            onChange(chooseHead(catalogue, filter, chosen(event.target.value)))
          }}
        >
          <option value="">All heads</option>
          {catalogue.heads.map((head) => (
            <option key={head.typeId} value={head.typeId}>
              {head.description}
            </option>
          ))}
        </Select>
      </DataPage.FilterGroup>
      <DataPage.FilterGroup label="Nominal ledger">
        <Select
          value={filter.nominalId ?? ''}
          onChange={(event) => {
            onChange({ ...filter, nominalId: chosen(event.target.value) })
          }}
        >
          <option value="">All ledgers</option>
          {ledgersOf(catalogue, filter.headId).map((nominal) => (
            <option key={nominal.nominalId} value={nominal.nominalId}>
              {nominal.description}
            </option>
          ))}
        </Select>
      </DataPage.FilterGroup>
    </DataPage.FilterDrawer>
  )
}
