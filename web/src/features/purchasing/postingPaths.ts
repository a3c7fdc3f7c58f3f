// The stock posting page and its sub-routes.
export const PostingPath = '/operations/stocks/posting'

export const CorrectParam = 'correct'

export const PostingPaths = {
  list: PostingPath,
  newPurchase: `${PostingPath}/new`,
  newOrder: `${PostingPath}/orders/new`,
  order: (orderId: number) => `${PostingPath}/orders/${String(orderId)}`,
  refunds: `${PostingPath}/refunds`,
  detail: (id: number) => `${PostingPath}/detail/${String(id)}`,
  correction: (id: number) => `${PostingPath}/detail/${String(id)}?${CorrectParam}=1`,
} as const
