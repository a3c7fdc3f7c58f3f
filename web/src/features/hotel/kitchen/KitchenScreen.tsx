import { useQuery, useQueryClient } from '@tanstack/react-query'
import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { PageHeader } from '../../../kit/PageHeader.tsx'
import { Table, TableHead } from '../../../kit/Table.tsx'
import { TabPanel, Tabs } from '../../../kit/Tabs.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import type { Meal } from '../hotelReaders.ts'
import { HotelService, HotelWrites } from '../hotelService.ts'
import { HotelQueries } from '../hotelQueries.ts'
import { hotelKeys } from '../queryKeys.ts'
import { useWrite } from '../../../shared/attemptKeys/index.ts'
import { ActionFailedText, LoadFailedText, type Notice } from '../usePageAction.ts'
import { MealDialog } from './MealDialog.tsx'
import { MealStatuses, mealStatusName, mealStep, orderedText, receiptText } from './mealRules.ts'
import '../hotel.css'

// The hotel kitchen: one tab per meal status, each meal moved on one step at a time.
export function KitchenScreen() {
  const client = useQueryClient()
  const key = hotelKeys.list('meals')
  const meals = useQuery(HotelQueries.meals())
  const lookups = useQuery(HotelQueries.lookups())
  const advance = useWrite({
    endpoint: HotelWrites.post,
    kind: 'hotel-meal-step',
    scope: 'meal',
    send: ({ id, ...body }: { id: number; statusId: number; staffId?: number }, signal) => HotelService.transitionMeal(id, body, signal),
    reload: () => client.invalidateQueries({ queryKey: key }),
    failure: ActionFailedText,
  })
  const [tab, setTab] = useState('0')
  const [open, setOpen] = useState<Meal | null>(null)
  const [notice, setNotice] = useState<Notice | null>(null)
  const [error, setError] = useState<string | null>(null)
  const all = meals.data ?? []
  return (
    <div className="hotel-page">
      <PageHeader title="Hotel Kitchen" subtitle="Meals from the last 30 days. Confirm the order and the staff member responsible at each step." />
      {notice && <Alert tone={notice.tone}>{notice.text}</Alert>}
      {(meals.isError || lookups.isError) && <Alert>{describeError(meals.error ?? lookups.error, LoadFailedText)}</Alert>}
      <Tabs value={tab} onChange={setTab} label="Meal status" items={MealStatuses.map((status) => ({ value: String(status.id), label: status.name, count: all.filter((meal) => meal.statusId === status.id).length }))}>
        {MealStatuses.map((status) => {
          const list = all.filter((meal) => meal.statusId === status.id)
          return (
            <TabPanel key={status.id} value={String(status.id)}>
              {list.length === 0 ? (
                <p>No {status.name.toLowerCase()} meals</p>
              ) : (
                <Table label={`${status.name} meals`}>
                  <TableHead titles={['Meal', 'Description', 'Status', 'Quantity', 'Receipt', 'Customer', 'Ordered', '']} />
                  <tbody>
                    {list.map((meal) => (
                      <tr key={meal.id}>
                        <td>{meal.id}</td>
                        <td>{meal.description}</td>
                        <td>{mealStatusName(meal.statusId)}</td>
                        <td>{meal.quantity}</td>
                        <td>{receiptText(meal)}</td>
                        <td>{meal.customer}</td>
                        <td>{orderedText(meal.enteredOn)}</td>
                        <td>
                          <Button size="sm" disabled={advance.busy} onClick={() => { setError(null); setNotice(null); setOpen(meal) }}>
                            {mealStep(meal.statusId)?.action ?? 'View meal'}
                          </Button>
                        </td>
                      </tr>
                    ))}
                  </tbody>
                </Table>
              )}
            </TabPanel>
          )
        })}
      </Tabs>
      {open && (
        <MealDialog
          meal={open}
          staff={lookups.data?.kitchenStaff ?? []}
          busy={advance.busy}
          error={error}
          onAdvance={(body) =>
            void advance.run({ id: open.id, ...body }).then((outcome) => {
              if (outcome.kind === 'done') {
                setNotice({ tone: 'success', text: 'Meal updated.' })
                setOpen(null)
              } else if (outcome.kind === 'failed') setError(outcome.text)
            })
          }
          onClose={() => { setOpen(null) }}
        />
      )}
    </div>
  )
}
