import { useState } from 'react'
import { useQuery } from '@tanstack/react-query'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { Field, Input, Select } from '../../kit/Field.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import type { Transactor } from './accountingService.ts'
import { AccountingQueries } from './accountingDetailQueries.ts'

interface Props {
  customerId: number
  onChange: (customerId: number) => void
}

// Finds a customer or supplier by the typed text; naming one is optional.
export function TransactorChoice({ customerId, onChange }: Props) {
  const [text, setText] = useState('')
  const [searched, setSearched] = useState<string | null>(null)
  const found = useQuery(AccountingQueries.transactors(searched))
  // The chosen one stays listed when a later search does not find it.
  const [picked, setPicked] = useState<Transactor | null>(null)
  const listed = found.data ?? []
  const options = picked && !listed.some((entry) => entry.transactorId === picked.transactorId) ? [picked, ...listed] : listed
  const search = (): void => {
    setSearched(text.trim())
  }
  return (
    <>
      <Field
        label="Find customer / supplier"
        trailing={
          <Button onClick={search} busy={found.isFetching} busyText="Searching…">
            Search
          </Button>
        }
      >
        {({ id }) => (
          <Input
            id={id}
            value={text}
            maxLength={250}
            onChange={(event) => {
              setText(event.target.value)
            }}
            onKeyDown={(event) => {
              // Enter searches here rather than saving the entry.
              if (event.key !== 'Enter') return
              event.preventDefault()
              search()
            }}
          />
        )}
      </Field>
      {found.isError && <Alert tone="danger">{describeError(found.error, 'The customers and suppliers could not be searched.')}</Alert>}
      <Field label="Customer / supplier">
        {({ id }) => (
          <Select
            id={id}
            value={customerId}
            onChange={(event) => {
              const chosen = Number(event.target.value)
              setPicked(options.find((entry) => entry.transactorId === chosen) ?? null)
              onChange(chosen)
            }}
          >
            <option value={0}>None</option>
            {options.map((transactor) => (
              <option key={transactor.transactorId} value={transactor.transactorId}>
                {transactor.name}
              </option>
            ))}
          </Select>
        )}
      </Field>
    </>
  )
}
